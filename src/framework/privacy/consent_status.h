#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

// The numbers are stored and sent: they never change.

/// The answer to the framework's own consent popup; TCFHandled when the consent platform asked instead.
GLIMMET_ENUM(ConsentStatus, Denied = -1, Unknown = 0, Consented = 1, TCFHandled = 2);

/// Whether the platform lets the application track the player for advertising.
GLIMMET_ENUM(AuthorizationStatus, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3,
             DeniedFromSettings = 4);

/// Where the consent platform stands in this run.
GLIMMET_ENUM(TCFStatus, None = -100, TimedOut = -2, FailedToLoad = -1, NotNeeded = 0, Loading = 1, Loaded = 2,
             Showing = 3, Completed = 4);

/// What the consent platform reports for one vendor.
GLIMMET_ENUM(TCFVendorConsentStatus, Denied, Accepted);

}  // namespace Glimmet::Vorn::Ostrel::Privacy

#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// The answer to the framework's own consent popup; TCFHandled when the consent platform asked instead.
GLIMMET_ENUM(ConsentStatus, Denied = -1, Unknown = 0, Consented = 1, TCFHandled = 2);

/// What the consent platform reports for one vendor.
GLIMMET_ENUM(TCFVendorConsentStatus, Denied, Accepted);

}  // namespace Glimmet::Vorn::Ostrel::Privacy

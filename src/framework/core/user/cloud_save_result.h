#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel {

/// The platform's sign-in state.
GLIMMET_ENUM(AuthStatus, Unknown = 0, Authenticated = 1, NotAuthenticated = -1);

/// How reading or writing a cloud save slot ended. Analytics gets the numbers.
GLIMMET_ENUM(CloudSaveResult, Success = 1, InternalError = -1, BadContainer = -2, MissingEntitlement = -3,
             UnknownItem = -4, UserNotSignedIn = -10, AppPermissionDenied = -11, ServiceUnavailable = -20,
             NetworkError = -21, RequestRateLimit = -22, QuotaExceeded = -23, KeyNotUnique = -30,
             CloudValueChanged = -31, AppVersionIncompatible = -32, Unknown = -100);

}  // namespace Glimmet::Vorn::Ostrel

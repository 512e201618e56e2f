#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::IAP {

/// How an attempt to buy ended. Analytics receives the values.
GLIMMET_ENUM(IAPAttemptResult, Succeeded = 1, Unknown = -1, NotInitialized = -10, NotFoundOrNotAvailable = -20,
             Unregistered = -30, PurchasingUnavailable = -100, ExistingPurchasePending = -101,
             ProductUnavailable = -102, SignatureInvalid = -103, UserCancelled = -104, PaymentDeclined = -105,
             DuplicateTransaction = -106);

}  // namespace Glimmet::Vorn::Ostrel::IAP

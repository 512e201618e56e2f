#pragma once

#include <string>
#include <vector>

#include "engine/base/listener.h"
#include "framework/monetization/iap/vorn_product.h"
#include "framework/monetization/iap_attempt_result.h"

namespace Glimmet::Vorn::Ostrel::IAP {

GLIMMET_ENUM(RestorePurchasesResult, NoConnection, NothingToRestore, Succeeded);

/// Sells the game's products. This build has no store behind it: it never initialises, so every purchase fails with
/// `NotInitialized`, no product has a price, and a restore is not answered.
class Purchaser {
 public:
  static void Init(const std::vector<VornProduct>& products);
  static bool Initialized();

  static void BuyProduct(const std::string& productId, const Listener<IAPAttemptResult>& extraCallback = {});
  static void RestorePurchases(const Listener<RestorePurchasesResult>& callback);
  static bool IsSubscribed();

  /// The ISO code of the prices.
  static std::string Currency();
  static float GetProductPrice(const std::string& productId);
  static std::string GetProductPriceString(const std::string& productId);
};

}  // namespace Glimmet::Vorn::Ostrel::IAP

#pragma once

#include <string>
#include <vector>

#include "engine/base/listener.h"
#include "framework/monetization/iap/base_purchaser_controller.h"

namespace Glimmet::Vorn::Ostrel::IAP {

/// Sells the game's products through the one purchase back-end that suits the build's store, chosen on first use:
/// the store's own, the second store's, the redirect payment service (Play builds played in Russia), or a placeholder
/// that sells nothing. Main thread only.
class Purchaser {
 public:
  static BasePurchaserController& Instance();

  static bool Initialized() { return Instance().Initialized; }
  static std::string Currency() { return Instance().Currency; }

  /// Keeps the caller's records: the store's prices are written into them.
  static void Init(std::vector<ProductRef> products) { Instance().Init(std::move(products)); }
  /// The callback may be empty; a second purchase of the same product before the first has ended replaces it.
  static void BuyProduct(const std::string& productId, PurchaseCallback extraCallback = {}) {
    Instance().BuyProduct(productId, std::move(extraCallback));
  }
  static void RestorePurchases(RestoreCallback callback) { Instance().RestorePurchases(std::move(callback)); }
  static std::string GetProductPriceString(const std::string& productId) {
    return Instance().GetProductPriceString(productId);
  }
  static float GetProductPrice(const std::string& productId) { return Instance().GetProductPrice(productId); }

  static bool FreeTrialAvailable(const std::string& productId) { return Instance().FreeTrialAvailable(productId); }
  static int GetPurchaseCount() { return BasePurchaserController::GetPurchaseCount(); }
  static bool IsSubscribed() { return BasePurchaserController::IsSubscribed(); }

  static std::vector<PurchaseData> GetLastPurchases(int count) { return Instance().GetLastPurchases(count); }
  static std::vector<PurchaseData> GetLastPurchases(DateTime startTime, DateTime endTime) {
    return Instance().GetLastPurchases(startTime, endTime);
  }
  static std::vector<PurchaseData> GetLastPurchases(TimeSpan timeSpan) { return Instance().GetLastPurchases(timeSpan); }
  static std::vector<PurchaseData> GetLastPurchases(DateTime startTime) {
    return Instance().GetLastPurchases(startTime);
  }

  /// Told when the store and second-store back-ends become able to sell. The plain list is emptied when a scene
  /// unloads.
  static void AddInitializeListener(Listener<> listener);
  static void RemoveInitializeListener(const Listener<>& listener);
  static void AddPersistentInitializeListener(Listener<> listener);
  static void RemovePersistentInitializeListener(const Listener<>& listener);
  /// For the back-ends: the plain listeners, then the persistent ones.
  static void NotifyInitialized();

  /// Lets the back-ends be found by their type names. The application calls it once, with the SDKs.
  static void RegisterBackEnds();
  /// For tests: the next use chooses again.
  static void Reset();
};

}  // namespace Glimmet::Vorn::Ostrel::IAP

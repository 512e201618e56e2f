#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "framework/monetization/iap/base_purchaser_controller.h"

namespace Glimmet {
struct HttpResponse;
}

namespace Glimmet::Vorn::Ostrel::IAP {

/// Sells through a redirect payment service: it creates a payment, opens the service's payment page in the browser,
/// and reads the payment's status when the player comes back. The ids of payments not yet settled are stored, so a
/// later start, the restore or the next return checks them again. Prices are the catalogue's times 100, in roubles.
class YooKassaPurchaser final : public BasePurchaserController {
 public:
  static constexpr std::string_view kTypeName =
      "Vorn.Ostrel.IAP.YooKassaPurchaser, Ostrel.IAP.Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr float RUBLE_COEFFICIENT = 100.0f;
  static constexpr float PURCHASE_RESPONSE_TIMEOUT = 3;
  static constexpr std::string_view PENDING_PURCHASES_KEY = "OSK.Pending.Purchases";

  YooKassaPurchaser();
  ~YooKassaPurchaser() override;

  /// The shop's id and secret key: the settings, or else the framework's configuration.
  static std::string ShopId();
  static std::string SecretKey();
  /// The creation body of a payment for that product.
  static std::string PaymentRequestJson(const VornProduct& product);

  void RestorePurchases(RestoreCallback callback) override;
  std::string GetProductPriceString(const std::string& productId) override;
  float GetProductPrice(const std::string& productId) override;

  static std::vector<std::string> PendingPurchases();

 protected:
  void InitInternal(std::vector<ProductRef> products) override;
  void BuyProductInternal(const std::string& productId, PurchaseCallback callback) override;

 private:
  enum class Check { Granted, Settled, Undecided, Unreachable };

  void BecomeInitialized();
  void OnReachabilityChanged(bool reachable);
  void OnFocus(bool focused);
  void CheckPendingPurchases();
  /// Ends the purchase under way without a result, and keeps its payment for a later check.
  void GiveUpWaiting(const std::string& reason);
  Routine CreatePayment(ProductRef product);
  Routine CheckPurchase(std::string paymentId);
  Routine Restore(RestoreCallback callback);
  /// Reads one status reply of that payment; grants and forgets it when paid.
  Check Examine(const std::string& paymentId, const HttpResponse& response, std::string& status,
                std::string& productId);

  std::string _purchaseId;
  /// The product of the payment created last.
  std::string purchaseProductId;
  /// Whether the purchase of this run is waiting for the player to come back from its payment page.
  bool _redirectedToStore = false;
  Listener<bool> reachabilityListener;
  Listener<bool> focusListener;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Glimmet::Vorn::Ostrel::IAP

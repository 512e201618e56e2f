#pragma once

#include <map>
#include <set>

#include "framework/monetization/iap/base_purchaser_controller.h"
#include "platform/samsung_store/samsung_store_sdk.h"

namespace Glimmet {
class Node;
}

namespace Glimmet::Vorn::Ostrel::IAP::Internal::Samsung {

/// Sells through the second store's SDK, whose host object comes from the template `ResourceData.SamsungIAP`. Its
/// prices keep the store's currency; `Currency` stays "USD".
class SamsungPurchaser final : public BasePurchaserController {
 public:
  static constexpr std::string_view kTypeName =
      "Vorn.Ostrel.IAP.Internal.Samsung.SamsungPurchaser, Ostrel.IAP.Samsung.Core, Version=1.0.0.0, Culture=neutral, "
      "PublicKeyToken=null";

  /// The host object's template.
  static void RegisterTemplate();

  ~SamsungPurchaser() override;

  void RestorePurchases(RestoreCallback callback) override;
  std::string GetProductPriceString(const std::string& productId) override;
  float GetProductPrice(const std::string& productId) override;

  void OnGetProductsDetails(const Platform::SamsungStoreSdk::ProductsDetails& answer);
  void OnGetOwnedProducts(const Platform::SamsungStoreSdk::OwnedList& answer);
  void OnPayment(const Platform::SamsungStoreSdk::Payment& answer);

 protected:
  void InitInternal(std::vector<ProductRef> products) override;
  void BuyProductInternal(const std::string& productId, PurchaseCallback callback) override;

 private:
  void CheckSubscriptions();
  void CheckSubscriptionsOnceBothHaveCome();
  Platform::SamsungStoreSdk& Sdk() const;

  std::map<std::string, Platform::SamsungStoreSdk::ProductVo> _availableProducts;
  std::set<std::string> _ownedProductIds;
  bool hasOwnedList = false;
  bool hasDetails = false;
  /// The product whose payment is under way.
  std::string buying;
  Ref<Node> host;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Glimmet::Vorn::Ostrel::IAP::Internal::Samsung

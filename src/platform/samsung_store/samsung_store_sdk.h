#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet::Platform {

/// The second store's purchasing SDK. Each request answers once, on the main thread, on a later frame.
class SamsungStoreSdk {
 public:
  static constexpr std::string_view kEntryType = "SamsungStoreSdk";
  /// Payments of the test mode are made without the store's sheet, and never charged.
  static constexpr int kModeProduction = 1;
  static constexpr int kModeTest = 2;
  static constexpr int kItemKindAll = 2;

  /// An error code of 0 is success.
  struct ErrorVo {
    int errorCode = 0;
    std::string errorString;
  };
  struct ProductVo {
    std::string itemId;
    std::string itemPrice;
    std::string currencyCode;
  };
  struct OwnedProductVo {
    std::string itemId;
  };
  struct PurchasedVo {
    std::string itemId;
    std::string purchaseId;
  };
  struct ProductsDetails {
    std::optional<ErrorVo> error;
    std::vector<ProductVo> products;
  };
  struct OwnedList {
    std::optional<ErrorVo> error;
    std::vector<OwnedProductVo> owned;
  };
  /// Carries the item also when the payment failed.
  struct Payment {
    std::optional<ErrorVo> error;
    PurchasedVo purchase;
  };

  virtual ~SamsungStoreSdk() = default;

  virtual void GetOwnedList(int itemKind, std::function<void(const OwnedList&)> onAnswer) = 0;
  /// All of the shop's products for an empty list.
  virtual void GetProductsDetails(const std::string& itemIds, std::function<void(const ProductsDetails&)> onAnswer) = 0;
  virtual void SetOperationMode(int mode) = 0;
  virtual void StartPayment(const std::string& itemId, const std::string& passThrough,
                            std::function<void(const Payment&)> onAnswer) = 0;
};

}  // namespace Glimmet::Platform

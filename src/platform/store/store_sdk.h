#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Platform {

GLIMMET_ENUM(StoreInitFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
GLIMMET_ENUM(StorePurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
             UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
/// Pending leaves a purchase with the store, which then delivers it again at the next start.
GLIMMET_ENUM(StoreProcessingResult, Complete, Pending);

/// The store's purchasing SDK. Its services start with a task that ends on a worker thread; everything else answers
/// its listener on the main thread, on a later frame.
class StoreSdk {
 public:
  static constexpr std::string_view kEntryType = "StoreSdk";

  /// Consumable 0, non-consumable 1, subscription 2.
  struct ProductDefinition {
    std::string id;
    int type = 0;
  };

  struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string isoCurrencyCode;
    /// The local price as the store writes it: a decimal number.
    std::string localizedPrice;
    bool hasReceipt = false;
    std::string transactionId;
  };

  struct FailureDescription {
    std::string productId;
    StorePurchaseFailure reason = StorePurchaseFailure::Unknown;
    std::string message;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason, const std::string& message) = 0;
    /// Complete tells the store that the purchase is granted for good.
    virtual StoreProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, StorePurchaseFailure reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, const FailureDescription& description) = 0;
  };

  virtual ~StoreSdk() = default;

  /// `continuation` runs on a worker thread when the services have started, whether or not they could.
  virtual void InitializeServices(const std::string& environmentName, std::function<void()> continuation) = 0;
  /// The listener must outlive the SDK.
  virtual void InitializePurchasing(Listener& listener, const std::vector<ProductDefinition>& products) = 0;

  /// Empty until purchasing has started.
  virtual const std::vector<Product>& Products() const = 0;
  /// Null for an id that the store does not list.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// Delivers each owned product again through `ProcessPurchase`, then answers with a success flag and a reason.
  virtual void RestoreTransactions(std::function<void(bool, const std::string&)> onDone) = 0;
};

}  // namespace Glimmet::Platform

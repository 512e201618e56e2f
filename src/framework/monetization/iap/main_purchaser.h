#pragma once

#include <memory>
#include <set>

#include "framework/monetization/iap/base_purchaser_controller.h"
#include "platform/store/store_sdk.h"

namespace Glimmet::Vorn::Ostrel::IAP::Internal::Main {

class MainPurchaser;

/// What the store back-end does differently on each platform.
class BaseMainPurchaser {
 public:
  virtual ~BaseMainPurchaser() = default;

  MainPurchaser* Controller = nullptr;

  virtual void RestorePurchases(RestoreCallback callback) = 0;
  /// Finds the stored subscriptions that the store no longer has a receipt for.
  virtual bool CheckSubscriptions(const std::vector<ProductRef>& catalogue,
                                  const std::vector<std::string>& subscriptions,
                                  std::set<std::string>& expiredSubscriptions, std::vector<std::string>& newExpired,
                                  std::set<std::string>& freeTrialUsed, std::map<std::string, int>& purchaseCounts) = 0;
};

class MainPurchaserAndroid final : public BaseMainPurchaser {
 public:
  void RestorePurchases(RestoreCallback callback) override;
  bool CheckSubscriptions(const std::vector<ProductRef>& catalogue, const std::vector<std::string>& subscriptions,
                          std::set<std::string>& expiredSubscriptions, std::vector<std::string>& newExpired,
                          std::set<std::string>& freeTrialUsed, std::map<std::string, int>& purchaseCounts) override;
};

/// Where the platform lookup finds nothing: restores find nothing and no subscription expires.
class MainPurchaserPlaceholder final : public BaseMainPurchaser {
 public:
  void RestorePurchases(RestoreCallback callback) override;
  bool CheckSubscriptions(const std::vector<ProductRef>& catalogue, const std::vector<std::string>& subscriptions,
                          std::set<std::string>& expiredSubscriptions, std::vector<std::string>& newExpired,
                          std::set<std::string>& freeTrialUsed, std::map<std::string, int>& purchaseCounts) override;
};

/// Names the platform part of the store back-end. Apart from the framework's own service locator.
class BaseAssemblyLocator {
 public:
  virtual ~BaseAssemblyLocator() = default;
  virtual std::unique_ptr<BaseMainPurchaser> MainPurchaser() const;
};

class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
 public:
  std::unique_ptr<BaseMainPurchaser> MainPurchaser() const override;
};

class AssemblyLocatorIOS final : public BaseAssemblyLocator {
 public:
  std::unique_ptr<BaseMainPurchaser> MainPurchaser() const override;
};

class AssemblyLocatorPlaceholder final : public BaseAssemblyLocator {};

/// Finds the running platform's locator, by the platform's suffix.
class MainPurchaserReflectionHelper {
 public:
  static std::unique_ptr<BaseMainPurchaser> GetServiceInstance();
  static std::string PlatformSuffix();
};

/// Sells through the store's purchasing SDK, and is its listener.
class MainPurchaser final : public BasePurchaserController, public Platform::StoreSdk::Listener {
 public:
  static constexpr std::string_view kTypeName =
      "Vorn.Ostrel.IAP.Internal.Main.MainPurchaser, Ostrel.IAP.Main.Core, Version=1.0.0.0, Culture=neutral, "
      "PublicKeyToken=null";

  MainPurchaser();
  ~MainPurchaser() override;

  void RestorePurchases(RestoreCallback callback) override;
  std::string GetProductPriceString(const std::string& productId) override;
  float GetProductPrice(const std::string& productId) override;

  using BasePurchaserController::OnPurchaseFailed;

  void OnInitialized() override;
  void OnInitializeFailed(Platform::StoreInitFailure reason) override;
  void OnInitializeFailed(Platform::StoreInitFailure reason, const std::string& message) override;
  Platform::StoreProcessingResult ProcessPurchase(const Platform::StoreSdk::Product& product) override;
  void OnPurchaseFailed(const Platform::StoreSdk::Product& product, Platform::StorePurchaseFailure reason) override;
  void OnPurchaseFailed(const Platform::StoreSdk::Product& product,
                        const Platform::StoreSdk::FailureDescription& description) override;

  void CheckSubscriptions();
  BaseMainPurchaser& PlatformPart();
  Platform::StoreSdk& StoreController() const;
  /// The SDK's side for what is the store's own, such as restoring its transactions.
  Platform::StoreSdk& StoreExtensionProvider() const;

 protected:
  void InitInternal(std::vector<ProductRef> products) override;
  void BuyProductInternal(const std::string& productId, PurchaseCallback callback) override;

 private:
  void Launch();
  void InitializePurchasing();
  void OnReachabilityChanged(bool reachable);

  std::unique_ptr<BaseMainPurchaser> platformPart;
  Glimmet::Listener<bool> reachabilityListener;
  /// Tells a continuation from a worker thread whether this back-end still exists.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Glimmet::Vorn::Ostrel::IAP::Internal::Main

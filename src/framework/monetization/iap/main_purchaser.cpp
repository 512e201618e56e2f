/*
 * Connects the shared purchase logic to the store SDK. A start fills the catalogue, waits for a
 * connection if there is none, starts the SDK's services and then its purchasing, and ends in
 * OnInitialized, which takes over prices and schedules the subscription check. A purchase goes out
 * through BuyProductInternal and comes back through ProcessPurchase or OnPurchaseFailed, which
 * hand it to the base class. Restoring and the subscription check go through a platform part that
 * is picked by name on first use and calls back into its controller.
 */
#include "framework/monetization/iap/main_purchaser.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/system/system_info.h"
#include "engine/base/types/type_name.h"
#include "engine/base/types/type_registry.h"
#include "engine/store/store.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/monetization/iap/purchaser.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::IAP::Internal::Main {
namespace {

using Core::Log;
using Platform::StoreSdk;

constexpr float kSubscriptionCheckDelay = 0.1f;

/// The result of that name, or Unknown.
IAPAttemptResult ResultNamed(std::string_view name) {
  // Matches by enumerator name, not by number, so renaming a result on one side alone turns that
  // failure into Unknown.
  return ParseEnum<IAPAttemptResult>(name).value_or(IAPAttemptResult::Unknown);
}

}  // namespace

// The platform parts.

void MainPurchaserAndroid::RestorePurchases(RestoreCallback callback) {
  Log::Info(Tag::IAP, "Started restoring purchases");
  // The blocker stays up until the store answers; it comes down before the caller's callback runs,
  // so whatever the callback shows is not covered by it.
  Core::Internal::UIElements::ShowLoadingBlocker(true);
  Controller->StoreExtensionProvider().RestoreTransactions([callback](bool success, const std::string& reason) {
    Log::Info(Tag::IAP, "Purchase restoration result: " + reason);
    Core::Internal::UIElements::ShowLoadingBlocker(false);
    if (callback) {
      // A failed restore is reported as NothingToRestore too; the store's reason reaches only the
      // log.
      SafeInvoke(callback, success ? RestorePurchasesResult::Succeeded : RestorePurchasesResult::NothingToRestore);
    }
  });
}

bool MainPurchaserAndroid::CheckSubscriptions(const std::vector<ProductRef>& catalogue,
                                              const std::vector<std::string>& subscriptions,
                                              std::set<std::string>& expiredSubscriptions,
                                              std::vector<std::string>& newExpired,
                                              std::set<std::string>& freeTrialUsed,
                                              std::map<std::string, int>& purchaseCounts) {
  // These three are pure outputs and start empty on each check. `expiredSubscriptions` is not
  // cleared: it comes in with the stored ids and only grows here.
  newExpired.clear();
  freeTrialUsed.clear();
  purchaseCounts.clear();
  const auto inCatalogue = [&](const std::string& id) {
    return std::ranges::any_of(catalogue, [&](const ProductRef& product) { return product->Id == id; });
  };
  for (const StoreSdk::Product& product : Controller->StoreController().Products()) {
    const std::string& id = product.definition.id;
    if (!inCatalogue(id) || product.definition.type != static_cast<int>(ProductType::Subscription)) continue;
    // Newly expired means stored as owned but without a receipt now. An owned id that still has
    // its receipt is left alone, and one that was never stored as owned does not count as expired.
    if ((std::ranges::find(subscriptions, id) != subscriptions.end()) && !product.hasReceipt) {
      newExpired.push_back(id);
      expiredSubscriptions.insert(id);
    }
    // Tested after the insert above, so an id that expired just now counts as well. One that
    // expired earlier and was bought again stays in the set, so its trial remains used even with a
    // valid receipt.
    if (expiredSubscriptions.contains(id)) freeTrialUsed.insert(id);
  }
  return true;
}

void MainPurchaserPlaceholder::RestorePurchases(RestoreCallback callback) {
  if (callback) SafeInvoke(callback, RestorePurchasesResult::NothingToRestore);
}

bool MainPurchaserPlaceholder::CheckSubscriptions(const std::vector<ProductRef>& /*catalogue*/,
                                                  const std::vector<std::string>& /*subscriptions*/,
                                                  std::set<std::string>& /*expiredSubscriptions*/,
                                                  std::vector<std::string>& newExpired,
                                                  std::set<std::string>& freeTrialUsed,
                                                  std::map<std::string, int>& purchaseCounts) {
  newExpired.clear();
  freeTrialUsed.clear();
  purchaseCounts.clear();
  return true;
}

// The default that AssemblyLocatorPlaceholder inherits, so an unsupported platform gets a part
// that does nothing instead of null.
std::unique_ptr<BaseMainPurchaser> BaseAssemblyLocator::MainPurchaser() const {
  return std::make_unique<MainPurchaserPlaceholder>();
}

std::unique_ptr<BaseMainPurchaser> AssemblyLocatorAndroid::MainPurchaser() const {
  return std::make_unique<MainPurchaserAndroid>();
}

std::unique_ptr<BaseMainPurchaser> AssemblyLocatorIOS::MainPurchaser() const {
  // The store SDK restores and gives receipts on the iPhone as it does on Android: the same part serves. Without it the
  // iPhone's restore button, the only one that the game offers, would ask nobody.
  return std::make_unique<MainPurchaserAndroid>();
}

std::string MainPurchaserReflectionHelper::PlatformSuffix() {
  // The suffix completes the locator names registered in GetServiceInstance, so the two must
  // change together.
  switch (SystemInfo::CurrentPlatform()) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IOS:
      return "IOS";
    default:
      return "Placeholder";
  }
}

std::unique_ptr<BaseMainPurchaser> MainPurchaserReflectionHelper::GetServiceInstance() {
  // The registry belongs to the running application, as every static does: each run registers the locators again.
  TypeRegistry<BaseAssemblyLocator>::Register<AssemblyLocatorAndroid>(
      "Vorn.Ostrel.IAP.Internal.Main.AssemblyLocatorAndroid");
  TypeRegistry<BaseAssemblyLocator>::Register<AssemblyLocatorIOS>("Vorn.Ostrel.IAP.Internal.Main.AssemblyLocatorIOS");
  TypeRegistry<BaseAssemblyLocator>::Register<AssemblyLocatorPlaceholder>(
      "Vorn.Ostrel.IAP.Internal.Main.AssemblyLocatorPlaceholder");
  const std::string suffix = PlatformSuffix();
  const std::string name = "Vorn.Ostrel.IAP.Internal.Main.AssemblyLocator" + suffix;
  std::unique_ptr<BaseAssemblyLocator> locator = TypeRegistry<BaseAssemblyLocator>::Create(
      name + ", Ostrel.IAP.Main." + suffix + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  // The second try uses the bare name, which is exactly the key registered above, such as the one
  // ending in "AssemblyLocatorAndroid". With the placeholder as last resort, `locator` is not null
  // below.
  if (!locator) locator = TypeRegistry<BaseAssemblyLocator>::Create(name);
  if (!locator) locator = std::make_unique<AssemblyLocatorPlaceholder>();
  std::unique_ptr<BaseMainPurchaser> instance = locator->MainPurchaser();
  // Through a reference to a polymorphic class, typeid gives the type of the object itself, so the
  // log names the part that was chosen and not the base class.
  const BaseMainPurchaser& made = *instance;
  EngineLog::Info("Instance created: " + SimpleTypeName(typeid(made)));
  return instance;
}

// The back-end.

MainPurchaser::MainPurchaser() : reachabilityListener([this](bool reachable) { OnReachabilityChanged(reachable); }) {}

// Continuations hold their own reference to the flag, so it outlives this object and tells them
// not to touch it.
MainPurchaser::~MainPurchaser() {
  *alive = false;
}

StoreSdk& MainPurchaser::StoreController() const {
  return Platform::Sdk<StoreSdk>::Get();
}

StoreSdk& MainPurchaser::StoreExtensionProvider() const {
  return Platform::Sdk<StoreSdk>::Get();
}

// Made on first use and kept. The controller is set before the part is handed out, because the
// Android part dereferences it without a check; the part is owned here, so its pointer back does
// not outlive the controller.
BaseMainPurchaser& MainPurchaser::PlatformPart() {
  if (!platformPart) {
    platformPart = MainPurchaserReflectionHelper::GetServiceInstance();
    platformPart->Controller = this;
  }
  return *platformPart;
}

void MainPurchaser::InitInternal(std::vector<ProductRef> products) {
  if (products.empty() || !Core::ResourceData::IsIAPAvailable() || Initialized) {
    // Init returns at once while a start is under way, so the flag has to drop here or later calls
    // would be ignored.
    Initializing = false;
    return;
  }
  // The catalogue shares the caller's records and must be filled before the launch, which builds
  // the store's definitions from it.
  AddToCatalogue(products);
  if (Core::ConnectionListener::Reachable()) {
    Launch();
    Core::SessionTracker::AddSessionStartListener([this] { RecordSessionVelocity(); });
    // The listener hears of later session starts; one that has already begun is recorded directly.
    // Should both fire for the same start, the second call does nothing.
    if (Core::SessionTracker::IsNewSession()) RecordSessionVelocity();
  } else {
    Core::ConnectionListener::AddPersistentListener(reachabilityListener);
  }
}

void MainPurchaser::OnReachabilityChanged(bool reachable) {
  if (!reachable) return;
  // Removed before launching, so that losing and regaining the connection does not start the
  // services a second time.
  Core::ConnectionListener::RemovePersistentListener(reachabilityListener);
  Launch();
}

void MainPurchaser::Launch() {
  const std::string environment = Core::Internal::Initializer::IsDebug() ? "development" : "production";
  // The services answer on a worker thread: the rest waits for the main thread.
  StoreController().InitializeServices(environment, [this, alive = alive] {
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue(Glimmet::Listener<>([this, alive] {
      // Checked on the main thread, just before use, since the back-end may have been destroyed
      // while this waited in the queue.
      if (*alive) InitializePurchasing();
    }));
  });
}

void MainPurchaser::InitializePurchasing() {
  std::vector<StoreSdk::ProductDefinition> definitions;
  for (const ProductRef& product : Catalogue()) {
    // The product type crosses to the SDK as a plain integer and is compared as one when it comes
    // back, so the values of ProductType must agree with the SDK's.
    definitions.push_back({product->Id, static_cast<int>(product->Type)});
  }
  StoreController().InitializePurchasing(*this, definitions);
}

void MainPurchaser::OnInitialized() {
  Log::InfoSilent(Tag::IAP, "OnInitialized: PASS");
  Initialized = true;
  Initializing = false;
  const std::vector<StoreSdk::Product>& listed = StoreController().Products();
  // One currency serves all products, taken from the first one listed; with an empty list the
  // earlier code stays.
  if (!listed.empty()) Currency = listed.front().isoCurrencyCode;
  for (const ProductRef& product : Catalogue()) {
    const StoreSdk::Product* offered = StoreController().FindProduct(product->Id);
    // A product that the store does not list keeps its price; the others are still updated.
    if (!offered) continue;
    // A price text that does not parse leaves the earlier price in place instead of writing zero.
    if (const std::optional<double> price = ParseDouble(offered->localizedPrice)) {
      product->Price = static_cast<float>(*price);
    }
  }
  // The check runs after the notification below, so whoever is notified now still sees the stored
  // subscriptions as they were before any is revoked.
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime([this] { CheckSubscriptions(); },
                                                               kSubscriptionCheckDelay);
  Purchaser::NotifyInitialized();
}

// Does nothing: the overload with a message clears the flag and reports the failure.
void MainPurchaser::OnInitializeFailed(Platform::StoreInitFailure /*reason*/) {}

void MainPurchaser::OnInitializeFailed(Platform::StoreInitFailure reason, const std::string& message) {
  // Initialized stays false, and clearing this flag lets a later Init try again.
  Initializing = false;
  GameData::Analytics::LogEvent("iap_init_failure", {{"reason", EnumName(reason)}});
  Log::Error(Tag::IAP, fmt::format("Initialization failed: {}:{}", reason, message));
}

// The callback is not needed here: the base class keeps it by product id, and the outcome reaches
// it through OnPurchaseSucceeded or OnPurchaseFailed.
void MainPurchaser::BuyProductInternal(const std::string& productId, PurchaseCallback /*callback*/) {
  const StoreSdk::Product* product = StoreController().FindProduct(productId);
  if (product && product->availableToPurchase) {
    StoreController().InitiatePurchase(productId);
  } else {
    OnPurchaseFailed(productId, IAPAttemptResult::NotFoundOrNotAvailable, "Product is marked not available by store");
  }
}

Platform::StoreProcessingResult MainPurchaser::ProcessPurchase(const StoreSdk::Product& product) {
  Log::Info(Tag::IAP, "Processing purchase");
  const std::string& id = product.definition.id;
  const bool isSubscription = product.definition.type == static_cast<int>(ProductType::Subscription);
  // A transaction that the store delivers again, as it does after a kill, grants again but is revenue only once.
  if (!IsRecorded(product.transactionId)) SendToAnalytics(product.transactionId, id, isSubscription);
  OnPurchaseSucceeded(id, isSubscription);
  // The store forgets a completed purchase: what it granted must be on disk first, or a kill would lose it. Kept
  // pending, it comes again at the next start.
  return Glimmet::Store::Flush() ? Platform::StoreProcessingResult::Complete : Platform::StoreProcessingResult::Pending;
}

void MainPurchaser::OnPurchaseFailed(const StoreSdk::Product& /*product*/, Platform::StorePurchaseFailure /*reason*/) {}

void MainPurchaser::OnPurchaseFailed(const StoreSdk::Product& product,
                                     const StoreSdk::FailureDescription& description) {
  // Qualified to reach the base class's version, which ends the purchase; the reason is translated
  // by its name.
  BasePurchaserController::OnPurchaseFailed(product.definition.id, ResultNamed(EnumName(description.reason)),
                                            description.message);
}

void MainPurchaser::RestorePurchases(RestoreCallback callback) {
  if (Initialized) {
    PlatformPart().RestorePurchases(std::move(callback));
    return;
  }
  Log::Error(Tag::IAP, "Failed to restore purchases: IAP module is not initialized");
  // Before initialization the answer is NoConnection, whatever held the start up, and no loading
  // blocker is shown.
  SafeInvoke(callback, RestorePurchasesResult::NoConnection);
}

float MainPurchaser::GetProductPrice(const std::string& productId) {
  const ProductRef product = FindProduct(productId);
  // An id outside the catalogue gives a negative price, so callers can tell it from a free
  // product. GetProductPriceString does not filter it: with USD and a decimal point it reads
  // "-0.02 USD".
  return product ? product->Price : -0.02f;
}

std::string MainPurchaser::GetProductPriceString(const std::string& productId) {
  return LocalPriceText(GetProductPrice(productId)) + " " + Currency;
}

void MainPurchaser::CheckSubscriptions() {
  Log::Info(Tag::IAP, "Checking subscription status");
  const std::vector<std::string> subscriptions = GetPurchasedSubscriptions();
  std::set<std::string> expired = GetExpiredSubscriptions();
  std::vector<std::string> newExpired;
  // The last two arguments are the base class's own fields, cleared and refilled in place;
  // `expired` comes back with the new ids added to the stored ones.
  PlatformPart().CheckSubscriptions(Catalogue(), subscriptions, expired, newExpired, freeTrialUsedSubscriptions,
                                    purchaseCounts);
  // The grown set is stored before the revocation, which gets the owned list as it was read above
  // together with the ids that expired in this check.
  SetExpiredSubscriptions(expired);
  RevokeSubscriptions(subscriptions, newExpired);
}

}  // namespace Glimmet::Vorn::Ostrel::IAP::Internal::Main

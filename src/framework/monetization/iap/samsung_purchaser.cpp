#include "framework/monetization/iap/samsung_purchaser.h"

#include <utility>

#include "engine/base/strings/number_text.h"
#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/data/analytics/analytics.h"
#include "framework/monetization/iap/purchaser.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::IAP::Internal::Samsung {
namespace {

using Core::Log;
using Platform::SamsungStoreSdk;

constexpr std::string_view kHostTemplate = "Ostrel.SamsungIAP";

}  // namespace

void SamsungPurchaser::RegisterTemplate() {
  Core::Templates::Register(std::string(kHostTemplate),
                            [](Node& parent) -> Node& { return parent.AddChild("SamsungIAP"); });
}

SamsungPurchaser::~SamsungPurchaser() {
  *alive = false;
}

SamsungStoreSdk& SamsungPurchaser::Sdk() const {
  return Platform::Sdk<SamsungStoreSdk>::Get();
}

void SamsungPurchaser::InitInternal(std::vector<ProductRef> products) {
  if (products.empty() || !Core::ResourceData::IsIAPAvailable() || Initialized) {
    // Nothing to sell: a later start may bring products.
    Initializing = false;
    return;
  }
  if (!host) {
    host = Core::Templates::Instantiate(Core::ResourceData::Instance().SamsungIAP);
    host->KeepAcrossScenes();
  }
  hasOwnedList = hasDetails = false;
  _ownedProductIds.clear();
  const auto guarded = [this, isAlive = alive](auto step) {
    return [this, isAlive, step](const auto& answer) {
      if (*isAlive) (this->*step)(answer);
    };
  };
  Sdk().GetOwnedList(SamsungStoreSdk::kItemKindAll, guarded(&SamsungPurchaser::OnGetOwnedProducts));
  Sdk().GetProductsDetails("", guarded(&SamsungPurchaser::OnGetProductsDetails));
  Sdk().SetOperationMode(Core::Internal::Initializer::IsDebug() ? SamsungStoreSdk::kModeTest
                                                                : SamsungStoreSdk::kModeProduction);
  AddToCatalogue(products);
}

void SamsungPurchaser::OnGetProductsDetails(const SamsungStoreSdk::ProductsDetails& answer) {
  if (!answer.error) {
    Initializing = false;
    return;
  }
  if (answer.error->errorCode != 0) {
    Initializing = false;
    GameData::Analytics::LogEvent("iap_init_failure", {{"reason", answer.error->errorString}});
    Log::Error(Tag::IAP, "Initialization failed: " + answer.error->errorString);
    return;
  }
  Log::InfoSilent(Tag::IAP, "OnInitialized: PASS");
  Initialized = true;
  Initializing = false;
  for (const SamsungStoreSdk::ProductVo& product : answer.products) _availableProducts[product.itemId] = product;
  hasDetails = true;
  CheckSubscriptionsOnceBothHaveCome();
  Purchaser::NotifyInitialized();
}

void SamsungPurchaser::OnGetOwnedProducts(const SamsungStoreSdk::OwnedList& answer) {
  if (!answer.error || answer.error->errorCode != 0) return;
  for (const SamsungStoreSdk::OwnedProductVo& owned : answer.owned) _ownedProductIds.insert(owned.itemId);
  hasOwnedList = true;
  CheckSubscriptionsOnceBothHaveCome();
}

void SamsungPurchaser::CheckSubscriptionsOnceBothHaveCome() {
  // Without the owned list every stored subscription would look expired.
  if (hasDetails && hasOwnedList) CheckSubscriptions();
}

void SamsungPurchaser::CheckSubscriptions() {
  Log::Info(Tag::IAP, "Checking subscription status");
  const std::vector<std::string> subscriptions = GetPurchasedSubscriptions();
  std::vector<std::string> expired;
  for (const std::string& id : subscriptions) {
    if (!_ownedProductIds.contains(id)) expired.push_back(id);
  }
  RevokeSubscriptions(subscriptions, expired);
}

void SamsungPurchaser::BuyProductInternal(const std::string& productId, PurchaseCallback /*callback*/) {
  buying = productId;
  Sdk().StartPayment(productId, "", [this, isAlive = alive](const SamsungStoreSdk::Payment& answer) {
    if (*isAlive) OnPayment(answer);
  });
}

void SamsungPurchaser::OnPayment(const SamsungStoreSdk::Payment& answer) {
  // Any answer ends the purchase under way: a later one without a result has none to fail.
  const std::string underWay = std::exchange(buying, {});
  if (!answer.error) {
    if (!underWay.empty()) OnPurchaseFailed(underWay, IAPAttemptResult::Unknown, "The store answered without a result");
    return;
  }
  const std::string& id = answer.purchase.itemId;
  if (answer.error->errorCode != 0) {
    const IAPAttemptResult result =
        ParseEnum<IAPAttemptResult>(answer.error->errorString).value_or(IAPAttemptResult::Unknown);
    OnPurchaseFailed(id, result, answer.error->errorString);
    return;
  }
  const ProductRef product = FindProduct(id);
  const bool isSubscription = product && product->Type == ProductType::Subscription;
  SendToAnalytics(answer.purchase.purchaseId, id, isSubscription);
  OnPurchaseSucceeded(id, isSubscription);
  // This store answers a payment once and never again: the grant goes to disk now, not with the frame, so that a kill
  // in between does not lose what was paid.
  Glimmet::Store::Flush();
}

void SamsungPurchaser::RestorePurchases(RestoreCallback callback) {
  if (callback) SafeInvoke(callback, RestorePurchasesResult::NothingToRestore);
}

float SamsungPurchaser::GetProductPrice(const std::string& productId) {
  const auto found = _availableProducts.find(productId);
  if (found == _availableProducts.end()) return -0.01f;
  return ParseFloat(found->second.itemPrice, NumberStyle::Any).value_or(0);
}

std::string SamsungPurchaser::GetProductPriceString(const std::string& productId) {
  const auto found = _availableProducts.find(productId);
  if (found == _availableProducts.end()) return "-0.01 " + Currency;
  return FixedText(GetProductPrice(productId), 2) + " " + found->second.currencyCode;
}

}  // namespace Glimmet::Vorn::Ostrel::IAP::Internal::Samsung

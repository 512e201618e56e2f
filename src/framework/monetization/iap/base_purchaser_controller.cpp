/*
 * Carries a purchase through its shared steps and keeps the purchase history in the local store.
 * `BuyProduct` opens the purchase and hands it to `BuyProductInternal`; `OnPurchaseSucceeded` or
 * `OnPurchaseFailed` closes it, and both lift the pause and the loading blocker and answer the
 * waiting callback. `SendToAnalytics` separately records the payment and reports its value. The
 * record is loaded on first use and kept newest first; the ids of owned products live in
 * comma-joined lists.
 */
#include "framework/monetization/iap/base_purchaser_controller.h"

#include <algorithm>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/base/system/system_language.h"
#include "engine/store/store.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/json_error.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/monetization/penalty/penalty_manager.h"

namespace Glimmet::Vorn::Ostrel::IAP {
namespace {

using Core::AppPauseTracker;
using Core::Log;
using Core::PauseReason;
using GameData::Analytics;

/// The store's share of a price, as analytics and attribution are to see it.
constexpr float kNetShare = 0.65f;
constexpr int kRecordMonths = 3;
constexpr size_t kVelocityDigits = 19;

// Empty pieces are dropped, so empty text reads as an empty list. An id that contains a comma
// would come back as two.
std::vector<std::string> ReadList(std::string_view key) {
  return SplitNonEmpty(Glimmet::Store::GetString(key), ',');
}

void WriteList(std::string_view key, const std::vector<std::string>& ids) {
  Glimmet::Store::SetString(key, Join(ids, ","));
}

bool AddToList(std::string_view key, const std::string& id) {
  std::vector<std::string> ids = ReadList(key);
  // A known id leaves the store untouched, so a repeated purchase does not list it twice.
  if ((std::ranges::find(ids, id) != ids.end())) return false;
  ids.push_back(id);
  WriteList(key, ids);
  return true;
}

}  // namespace

std::string LocalPriceText(float price) {
  std::string text = FixedText(price, 2);
  if (WritesDecimalComma(SystemInfo::Language())) std::ranges::replace(text, '.', ',');
  return text;
}

// Reads the payment's number from a suffix after `..`: "A..0" gives 2 and "A..3" gives 5. Without
// a suffix, or with one that is no number, the result is 1.
int CountFromTransactionId(const std::string& transactionId) {
  const std::vector<std::string> pieces = Split(transactionId, "..");
  if (pieces.size() < 2) return 1;
  const std::optional<int32_t> number = ParseInt(pieces[1]);
  return number ? *number + 2 : 1;
}

void BasePurchaserController::Init(std::vector<ProductRef> products) {
  // Set before the work starts and not cleared here, so a second call is ignored.
  if (Initializing) return;
  Initializing = true;
  InitInternal(std::move(products));
}

void BasePurchaserController::AddToCatalogue(const std::vector<ProductRef>& products) {
  for (const ProductRef& product : products) {
    // Null products must stay out, because `FindProduct` dereferences the entries it searches. For
    // a repeated id the first product wins.
    if (!product || product->Id.empty() || FindProduct(product->Id)) continue;
    productInfoDict.push_back(product);
  }
}

ProductRef BasePurchaserController::FindProduct(const std::string& productId) const {
  const auto found =
      std::ranges::find(productInfoDict, productId, [](const ProductRef& product) { return product->Id; });
  return found == productInfoDict.end() ? nullptr : *found;
}

void BasePurchaserController::BuyProduct(const std::string& productId, PurchaseCallback extraCallback) {
  // Runs even for a purchase that is refused below: `OnPurchaseFailed` undoes its pause and
  // blocker and answers the callback it stored.
  OnPurchaseStarted(productId, extraCallback);
  if (!Initialized) {
    OnPurchaseFailed(productId, IAPAttemptResult::NotInitialized, "IAP module not initialized");
  } else if (!FindProduct(productId)) {
    OnPurchaseFailed(productId, IAPAttemptResult::Unregistered, "Product not found in the provided product list");
  } else {
    BuyProductInternal(productId, std::move(extraCallback));
  }
}

void BasePurchaserController::OnPurchaseStarted(const std::string& productId, PurchaseCallback extraCallback) {
  Log::Info(Tag::IAP, "Purchasing started: " + productId);
  AppPauseTracker::NotifyPause(PauseReason::Purchase);
  Core::Internal::UIElements::ShowLoadingBlocker(true);
  // One callback waits per product: a new purchase of the same id replaces the old one.
  _extraCallbackDict.insert_or_assign(productId, std::move(extraCallback));
}

void BasePurchaserController::OnPurchaseFailed(const std::string& productId, IAPAttemptResult result,
                                               const std::string& errorDescription) {
  Log::Warning(Tag::IAP, fmt::format("Purchase failed. Product: {}, Reason: {}, Description: {}", productId, result,
                                     errorDescription));
  // Resumes only a pause that is in force, so a result without one sends no stray resume.
  if (HasAny(AppPauseTracker::PauseReason(), PauseReason::Purchase)) {
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
  }
  Analytics::LogIAPAttemptEvent(productId, result);
  Core::Internal::UIElements::ShowLoadingBlocker(false);
  InvokeExtraCallback(productId, result);
}

void BasePurchaserController::OnPurchaseSucceeded(const std::string& productId, bool isSubscription) {
  Log::Info(Tag::IAP, "Purchasing succeeded: " + productId);
  if (HasAny(AppPauseTracker::PauseReason(), PauseReason::Purchase)) {
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
  }
  Analytics::LogIAPAttemptEvent(productId, IAPAttemptResult::Succeeded);
  Core::Internal::UIElements::ShowLoadingBlocker(false);
  if (isSubscription) {
    // Ownership is stored before the callbacks below run, so they already find it in the lists.
    AddPurchasedSubscription(productId);
    if (FreeTrialAvailable(productId)) Analytics::LogEvent("first_time_subscription", {{"product", productId}});
  }
  const ProductRef product = FindProduct(productId);
  if (product && product->Type == ProductType::NonConsumable) AddPurchasedNonConsumable(productId);
  // The product's own handler runs before the buyer's callback, and a product outside the
  // catalogue gets the latter alone.
  if (product) SafeInvoke(product->OnCompletedBuying);
  InvokeExtraCallback(productId, IAPAttemptResult::Succeeded);
}

void BasePurchaserController::InvokeExtraCallback(const std::string& productId, IAPAttemptResult result) {
  const auto found = _extraCallbackDict.find(productId);
  if (found == _extraCallbackDict.end()) return;
  // Taken out first: the callback may start the next purchase of the same product.
  const PurchaseCallback callback = std::move(found->second);
  _extraCallbackDict.erase(found);
  SafeInvoke(callback, result);
}

void BasePurchaserController::SendToAnalytics(const std::string& transactionId, const std::string& productId,
                                              bool /*isSubscription*/) {
  const ProductRef product = FindProduct(productId);
  // A product that the catalogue does not know has no price: the revenue steps are skipped, the rest goes on.
  if (!product) {
    Log::Warning(Tag::IAP, "No revenue for a product outside the catalogue: " + productId);
    return;
  }
  const float local = product->Price;
  const float usd = product->UsdPrice;
  // Comes first, because `iap_count` below reads the stored total, which must include this
  // purchase.
  RecordPurchase(productId, transactionId, usd);
  const auto counted = purchaseCounts.find(productId);
  const int count = counted != purchaseCounts.end() ? counted->second : CountFromTransactionId(transactionId);
  Analytics::LogIAPEvent(transactionId, productId, local * kNetShare, Currency, usd * kNetShare, count);
  Analytics::SetUserProperty("iap_count", GetPurchaseCount());
  // The tracker gets the full price, while the analytics event and the attribution call get the
  // net one: for 10.00 it counts 10.00 and they get 6.50.
  GameData::RevenueTracker::AddIAPRevenue(usd);
  GameData::AppsFlyer::LogPurchaseEvent(transactionId, productId, local * kNetShare, Currency);
  Tools::PenaltyManager::RegisterInAppPurchase();
}

bool BasePurchaserController::FreeTrialAvailable(const std::string& productId) const {
  return !freeTrialUsedSubscriptions.contains(productId);
}

int BasePurchaserController::GetPurchaseCount() {
  return Glimmet::Store::GetInt(PURCHASE_COUNT_KEY, 0);
}

bool BasePurchaserController::IsSubscribed() {
  return !GetPurchasedSubscriptions().empty();
}

std::vector<std::string> BasePurchaserController::GetPurchasedNonConsumables() {
  return ReadList(NON_CONSUMABLES_KEY);
}

void BasePurchaserController::AddPurchasedNonConsumable(const std::string& id) {
  AddToList(NON_CONSUMABLES_KEY, id);
}

std::vector<std::string> BasePurchaserController::GetPurchasedSubscriptions() {
  return ReadList(SUBSCRIPTIONS_KEY);
}

void BasePurchaserController::AddPurchasedSubscription(const std::string& id) {
  AddToList(SUBSCRIPTIONS_KEY, id);
}

void BasePurchaserController::SetPurchasedSubscriptions(const std::vector<std::string>& subscriptions) {
  WriteList(SUBSCRIPTIONS_KEY, subscriptions);
}

std::set<std::string> BasePurchaserController::GetExpiredSubscriptions() {
  const std::vector<std::string> ids = ReadList(EXPIRED_SUBSCRIPTIONS_KEY);
  return {ids.begin(), ids.end()};
}

void BasePurchaserController::SetExpiredSubscriptions(const std::set<std::string>& subscriptions) {
  Glimmet::Store::SetString(EXPIRED_SUBSCRIPTIONS_KEY, Join(subscriptions, ","));
}

void BasePurchaserController::RevokeSubscriptions(std::vector<std::string> subscriptions,
                                                  const std::vector<std::string>& newExpired) {
  // With nothing expired the stored list is left alone, even if `subscriptions` differs from it.
  if (newExpired.empty()) return;
  Log::Info(Tag::IAP, "Revoking subscriptions: " + Tools::OstrelJson::Serialize(newExpired));
  for (const std::string& id : newExpired) {
    if (const ProductRef product = FindProduct(id)) SafeInvoke(product->OnExpiration);
    // Works on the method's own copy: {a, b, c} with b expired stores a and c. The store is
    // written after the loop, so expiration handlers still read the old list.
    std::erase(subscriptions, id);
    Analytics::LogEvent("subscription_expired", {{"product", id}});
  }
  SetPurchasedSubscriptions(subscriptions);
}

void BasePurchaserController::LoadPurchaseRecord(bool updatePref) {
  if (isPurchaseRecordLoaded) return;
  // Set before reading, so a missing or unreadable record is not tried again on later calls.
  isPurchaseRecordLoaded = true;
  if (!Glimmet::Store::HasKey(PURCHASE_RECORD_KEY)) return;
  try {
    _purchaseRecord =
        Tools::OstrelJson::Deserialize<std::vector<PurchaseData>>(Glimmet::Store::GetString(PURCHASE_RECORD_KEY))
            .value_or(std::vector<PurchaseData>());
  } catch (const Tools::JsonError& error) {
    Log::Error(Tag::IAP, fmt::format("The purchase record is unreadable and starts again: {}", error.what()));
    _purchaseRecord.clear();
  }
  if (_purchaseRecord.empty()) return;
  const DateTime oldest = DateTime::Now().AddMonths(-kRecordMonths);
  const size_t before = _purchaseRecord.size();
  // Stopping at the first entry that is young enough works because the list is newest first. On 15
  // June, entries up to the same time on 15 March go. Entries are stamped in UTC, hence the
  // conversion before they are compared with the local `Now`.
  while (!_purchaseRecord.empty() && _purchaseRecord.back().DateTime.ToLocalTime() <= oldest)
    _purchaseRecord.pop_back();
  if (updatePref && _purchaseRecord.size() != before) {
    Glimmet::Store::SetString(PURCHASE_RECORD_KEY, Tools::OstrelJson::Serialize(_purchaseRecord));
  }
}

void BasePurchaserController::RecordPurchase(const std::string& productId, const std::string& transactionId,
                                             float price) {
  // This total is kept apart from the record, so trimming old entries does not lower it.
  Glimmet::Store::SetInt(PURCHASE_COUNT_KEY, GetPurchaseCount() + 1);
  LoadPurchaseRecord(false);
  // New entries go to the front: trimming from the back and `GetLastPurchases(count)` rely on that
  // order.
  _purchaseRecord.insert(_purchaseRecord.begin(), {productId, transactionId, price, DateTime::UtcNow()});
  Glimmet::Store::SetString(PURCHASE_RECORD_KEY, Tools::OstrelJson::Serialize(_purchaseRecord));
}

// An empty id counts as not recorded, and so does a purchase trimmed for its age.
bool BasePurchaserController::IsRecorded(const std::string& transactionId) {
  LoadPurchaseRecord(false);
  return !transactionId.empty() &&
         std::ranges::find(_purchaseRecord, transactionId, &PurchaseData::TransactionId) != _purchaseRecord.end();
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(int count) {
  LoadPurchaseRecord(true);
  // Negative counts are raised to 0 before the cast, which would turn them into a huge size: -1
  // gives none, and 5 with 2 entries gives 2.
  const auto taken = std::min(_purchaseRecord.size(), static_cast<size_t>(std::max(count, 0)));
  return {_purchaseRecord.begin(), _purchaseRecord.begin() + static_cast<std::ptrdiff_t>(taken)};
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(DateTime startTime, DateTime endTime) {
  LoadPurchaseRecord(true);
  std::vector<PurchaseData> found;
  for (const PurchaseData& record : _purchaseRecord) {
    // Both ends are included, and the bounds are compared with UTC stamps.
    if (startTime <= record.DateTime && record.DateTime <= endTime) found.push_back(record);
  }
  return found;
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(TimeSpan timeSpan) {
  const DateTime now = DateTime::UtcNow();
  return GetLastPurchases(now - timeSpan, now);
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(DateTime startTime) {
  return GetLastPurchases(startTime, DateTime::UtcNow());
}

// Prepends the number of purchases made in the previous session to a stored string of counts,
// newest first. The first session has no previous one, and `velocitySessionStart` keeps a second
// call in the same session from adding the count twice.
void BasePurchaserController::RecordSessionVelocity() {
  using Core::SessionTracker;
  if (SessionTracker::IsFirstSessionEver()) return;
  if (velocitySessionStart == SessionTracker::SessionStart()) return;
  velocitySessionStart = SessionTracker::SessionStart();
  const size_t count = GetLastPurchases(SessionTracker::PreviousSessionStart(), SessionTracker::SessionStart()).size();
  std::string velocity = Glimmet::Store::GetString(SESSION_VELOCITY_KEY);
  // Cut to 19 characters before the new count goes in front: "012" with 2 purchases becomes
  // "2012", and a string of 20 loses its oldest digit. A count of 12 adds two characters.
  if (velocity.size() > kVelocityDigits) velocity.resize(kVelocityDigits);
  velocity = std::to_string(count) + velocity;
  Glimmet::Store::SetString(SESSION_VELOCITY_KEY, velocity);
  Analytics::SetUserProperty("iap_session", velocity);
}

}  // namespace Glimmet::Vorn::Ostrel::IAP

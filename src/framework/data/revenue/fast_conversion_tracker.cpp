/*
 * Watches a player's progress and revenue through listeners and turns what they pass into a
 * conversion value and a purchase event. Init stores each threshold before comparing anything with
 * it, and registers a listener only while its goal is still ahead. Each listener takes itself off
 * once its goal is met. The running conversion value lives in the store, so it carries on across
 * starts.
 */
#include "framework/data/revenue/fast_conversion_tracker.h"

#include "engine/base/statics.h"
#include "engine/base/system/system_info.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/log/log.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/read_json.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/data/social/facebook_sdk.h"
#include "framework/privacy/native_consent_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

using Core::OstrelData;
using Core::UserData;

constexpr std::string_view kProgressKey = "OSK.SKAdNetworkProgress";
constexpr std::string_view kIapRevenueKey = "OSK.SKAdNetworkIAPRevenue";
constexpr std::string_view kTotalRevenueKey = "OSK.SKAdNetworkTotalRevenue";
constexpr std::string_view kConversionValueKey = "OSK.SKAdConversionValue";
constexpr const char* kFirstPurchaseEvent = "first_iap_completed";

// The three amounts can be told apart in the sum: 11 is 1 + 2 + 4 + 4, so progress, purchase and
// two revenue thresholds.
constexpr int kProgressValue = 1;
constexpr int kPurchaseValue = 2;
constexpr int kRevenueThresholdValue = 4;

/// Ascending.
Slot<std::vector<float>> totalRevenueThresholds;

bool ReportsConversionValues() {
  return SystemInfo::CurrentPlatform() == RuntimePlatform::IOS && OstrelData::Instance().IsSKANActive;
}

void StoreOnce(std::string_view key, StoreValue value) {
  // A value that is already stored wins, so a later change in the configuration does not move the
  // goal of an existing install.
  if (!Store::HasKey(key)) Store::Set(key, std::move(value));
}

void CheckProgress(int progress) {
  if (progress != Store::GetInt(kProgressKey)) return;
  FastConversionTracker::AddConversionValue(kProgressValue);
  UserData::RemoveProgressListener(Bind<&CheckProgress>());
}

void InitProgressTracking() {
  StoreOnce(kProgressKey, OstrelData::Instance().SKAdNetworkProgressThreshold);
  // A player who is already at the threshold gets no listener, and so no value for it.
  if (UserData::GetProgress() < Store::GetInt(kProgressKey)) UserData::AddProgressListener(Bind<&CheckProgress>());
}

void CheckTotalRevenue(RevenueType /*type*/, float newTotal, float added) {
  // A threshold has to be exceeded here, whereas a milestone event needs it only to be reached.
  for (const float threshold : *totalRevenueThresholds) {
    // With a threshold of 1, a step from 0.5 to 1 adds nothing, and the next one from 1 to 1.25
    // adds 4. One large step can pass several thresholds and adds 4 for each.
    if (newTotal - added <= threshold && threshold < newTotal) {
      FastConversionTracker::AddConversionValue(kRevenueThresholdValue);
    }
  }
  // Relies on the ascending order: past the last threshold nothing is left to exceed. The list is
  // not empty here, because the listener is only registered when it has entries.
  if (newTotal > totalRevenueThresholds->back()) {
    RevenueTracker::RemoveRevenueChangedListener(Bind<&CheckTotalRevenue>());
  }
}

void InitTotalRevenueTracking() {
  StoreOnce(kTotalRevenueKey, Tools::OstrelJson::Serialize(OstrelData::Instance().SKAdNetworkRevenueLevels));
  *totalRevenueThresholds = ReadStoredJson<std::vector<float>>(kTotalRevenueKey);
  // Without thresholds there is nothing to exceed, and the purchase is still tracked.
  if (!totalRevenueThresholds->empty() && RevenueTracker::GetTotalRevenue() < totalRevenueThresholds->back()) {
    RevenueTracker::AddRevenueChangedListener(Bind<&CheckTotalRevenue>());
  }
}

bool HasPurchasedEnough() {
  return RevenueTracker::GetTotalPurchased() >= Store::GetFloat(kIapRevenueKey);
}

void CheckIAPPurchase(RevenueType type, float /*newTotal*/, float /*added*/) {
  // The tracker books an amount before it calls its listeners, so the purchased total already
  // includes this purchase.
  if (type != RevenueType::IAP || !HasPurchasedEnough()) return;
  Analytics::LogEvent(kFirstPurchaseEvent);
  FacebookSDK::LogEvent(kFirstPurchaseEvent);
  AppsFlyer::LogEvent(kFirstPurchaseEvent);
  // The events above go out on every platform, but the conversion value needs iOS, which
  // AddConversionValue does not check itself.
  if (ReportsConversionValues()) FastConversionTracker::AddConversionValue(kPurchaseValue);
  RevenueTracker::RemoveRevenueChangedListener(Bind<&CheckIAPPurchase>());
}

void InitIAPTracking() {
  StoreOnce(kIapRevenueKey, OstrelData::Instance().SKAdNetworkIAPRevenueThreshold);
  if (!HasPurchasedEnough()) RevenueTracker::AddRevenueChangedListener(Bind<&CheckIAPPurchase>());
}

}  // namespace

void FastConversionTracker::Init() {
  if (ReportsConversionValues()) {
    InitProgressTracking();
    InitTotalRevenueTracking();
  }
  InitIAPTracking();
}

void FastConversionTracker::AddConversionValue(int addition) {
  if (!OstrelData::Instance().IsSKANActive) return;
  // The addition goes on top of the stored sum: 3 and a revenue threshold make 7.
  const int value = Store::GetCount(kConversionValueKey) + addition;
  Privacy::Internal::NativeConsentManager::UpdateConversionValue(value);
  Store::SetInt(kConversionValueKey, value);
  Core::Log::Info(Tag::DATA, fmt::format("New SKAN value is: {}", value));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

/*
 * Derives a class for the player and raises or sets it as signals come in. Init restores the
 * stored class and the daily ad revenue, then listens for ad fills, revenue, pauses, campaign data
 * and new sessions. Someone who has already paid is classed at once and skips all but the ad
 * fills. Changes go through SetEarlyClass, which stores and reports them, so the stored class and
 * the analytics property move together.
 */
#include "framework/data/revenue/user_classification.h"

#include <limits>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/revenue/revenue_history.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/iap/purchaser.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Core::SessionTracker;
using Monetization::AdCallbacks;
using Monetization::AdType;

constexpr std::string_view kEarlyClassKey = "OSK.UserClass.EarlyClass";
/// After this many sessions a player has shown what they are.
constexpr int kSessionLimit = 20;

/// The first ad of one type that ever loaded.
struct FirstFill {
  AdType adType;
  std::string_view key;
  /// A fill that pays more marks a promising player.
  float threshold;

  /// Negative while there has been none.
  float Revenue() const { return Store::GetFloat(key, std::numeric_limits<float>::lowest()); }
};

// The key doubles as a mark that the fill has happened, and the two types have different
// thresholds.
constexpr FirstFill kFirstRewarded{AdType::Rewarded, "OSK.UserClass.FirstRwdRevenue", 0.072F};
constexpr FirstFill kFirstInter{AdType::Inter, "OSK.UserClass.FirstIntRevenue", 0.064F};

Slot<EarlyUserClass> earlyClass;
Slot<Internal::RevenueHistory> history;

void ReportClass() {
  Analytics::SetUserProperty("e_class", static_cast<int>(*earlyClass));
}

void SetEarlyClass(EarlyUserClass newClass) {
  // An unchanged class is neither written nor reported again.
  if (newClass == *earlyClass) return;
  *earlyClass = newClass;
  Store::SetInt(kEarlyClassKey, static_cast<int>(newClass));
  ReportClass();
}

EarlyUserClass PayerClass() {
  return IAP::Purchaser::IsSubscribed() ? EarlyUserClass::Subscriber : EarlyUserClass::Buyer;
}

void EvaluateFirstFill(const FirstFill& fill, float revenue) {
  const EarlyUserClass earned = revenue > fill.threshold ? EarlyUserClass::Potential : EarlyUserClass::Normal;
  // Compares by the order of the enum, so a fill can only raise the class. A rewarded fill of 0.08
  // earns Potential, and an interstitial one of 0.05 after it would earn Normal and changes
  // nothing.
  if (*earlyClass < earned) SetEarlyClass(earned);
  // From now on Revenue() is no longer negative, so the next start registers no listener for this
  // type.
  Store::SetFloat(fill.key, revenue);
  Analytics::LogEvent("first_ad_fill", {{"value", revenue}, {"type", EnumName(fill.adType)}});
}

void EvaluateFirstRewardedFill(float revenue) {
  EvaluateFirstFill(kFirstRewarded, revenue);
  // Only the first fill counts, so the listener goes after one call.
  AdCallbacks::RemovePersistentRewardedAdLoadListener(Bind<&EvaluateFirstRewardedFill>());
}

void EvaluateFirstInterFill(float revenue) {
  EvaluateFirstFill(kFirstInter, revenue);
  AdCallbacks::RemovePersistentInterstitialAdLoadListener(Bind<&EvaluateFirstInterFill>());
}

void CheckCampaign(const ConversionData& data) {
  // A missing campaign name is treated as empty text and does not match.
  if (Contains(data.CampaignName.value_or(""), "purchase")) SetEarlyClass(EarlyUserClass::Potential);
}

void CheckSessionLimit() {
  if (SessionTracker::GetSessionCount() > kSessionLimit) SetEarlyClass(EarlyUserClass::Normal);
}

void AddRevenue(RevenueType type, float revenue) {
  if (type == RevenueType::IAP) {
    // A purchase decides the class by itself and stays out of the daily history, which holds ad
    // revenue only.
    SetEarlyClass(PayerClass());
  } else {
    history->AddToLastDay(revenue);
  }
}

void SaveDataOrEvaluateNewDay(bool paused) {
  if (paused) {
    history->Save();
  } else {
    // Coming back from a pause may be on a later day, which needs its own entry before more
    // revenue arrives.
    history->EvaluateNewDay(SessionTracker::DaysSinceFirstOpen());
  }
}

}  // namespace

void UserClassification::Init() {
  // Comes before the return for payers, so their first fills are recorded and logged too. Buyer
  // and Subscriber rank above what a fill can earn, so their class stays.
  if (kFirstRewarded.Revenue() < 0) {
    AdCallbacks::AddPersistentRewardedAdLoadListener(Bind<&EvaluateFirstRewardedFill>());
  }
  if (kFirstInter.Revenue() < 0) AdCallbacks::AddPersistentInterstitialAdLoadListener(Bind<&EvaluateFirstInterFill>());

  // The payer's class is worked out anew on each start, so a buyer whose subscription has ended is
  // a Buyer again.
  if (RevenueTracker::GetTotalPurchased() > 0) {
    *earlyClass = PayerClass();
    ReportClass();
    return;
  }

  history->Load();
  // Must come before AddRevenue is registered, because AddToLastDay needs an entry to add to.
  history->EvaluateNewDay(SessionTracker::DaysSinceFirstOpen());
  *earlyClass = static_cast<EarlyUserClass>(Store::GetInt(kEarlyClassKey));
  RevenueTracker::AddRevenueAddedListener(Bind<&AddRevenue>());
  Core::AppPauseTracker::AddPersistentPauseStateChangedListener(Bind<&SaveDataOrEvaluateNewDay>());

  if (SessionTracker::GetSessionCount() < kSessionLimit) {
    AppsFlyer::AddConversionListener(Bind<&CheckCampaign>());
    SessionTracker::AddSessionStartListener(Bind<&CheckSessionLimit>());
  } else {
    SetEarlyClass(EarlyUserClass::Normal);
  }
}

EarlyUserClass UserClassification::EarlyClass() {
  return *earlyClass;
}

// For a player who had paid before this start the daily revenues are empty, since Init returns
// before loading them.
std::string UserClassification::GetServiceLog() {
  return fmt::format("early class: {}\nfirst rewarded fill: {}\nfirst interstitial fill: {}\ndaily revenues: {}",
                     *earlyClass, NumberText(kFirstRewarded.Revenue()), NumberText(kFirstInter.Revenue()),
                     Tools::OstrelJson::Serialize(history->Revenues()));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData

/*
 * Books each amount in three ledgers, sends the milestone events for the new totals and then tells
 * the listeners. Ad impressions and purchases enter separately but share Book and Announce, in
 * that order. The equalized ledgers get the amount times a factor for the install's age, while
 * listeners and most getters see the plain ledger. The plain getters read the figures in memory,
 * and the "Recorded" ones ask the store.
 */
#include "framework/data/revenue/revenue_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings/number_text.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/revenue/revenue_ledger.h"
#include "framework/data/revenue/revenue_milestones.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Core::OstrelData;
using Core::SessionTracker;
using Internal::RevenueLedger;

constexpr std::string_view kFirstPurchaseEligibilityKey = "OSK.FirstPurchaseEligibility";
constexpr float kImpressionsPerEcpm = 1000;
constexpr float kSecondsPerHour = 3600;

struct RevenueState {
  RevenueLedger plain{RevenueTracker::kDefaultRevenueType};
  RevenueLedger zerothDay{RevenueTracker::kEqualizedZerothDayRevenueType};
  RevenueLedger thirdDay{RevenueTracker::kEqualizedThirdDayRevenueType};
  Event<RevenueType, float, float> onChanged;
  Event<RevenueType, float> onAdded;
};

RevenueState& State() {
  return Static<RevenueState>();
}

// The list holds one factor for each day since the first open, and later days weigh 1. With
// factors 3 and 2, day 0 gives 3, day 1 gives 2 and day 2 gives 1. A negative day counts as day 0,
// which also keeps the conversion to an unsigned index valid.
float TodaysFactor(const std::vector<float>& factorsByDay) {
  const size_t day = std::max(SessionTracker::DaysSinceFirstOpen(), 0);
  return day < factorsByDay.size() ? factorsByDay[day] : 1;
}

float ZerothDayFactor() {
  return TodaysFactor(OstrelData::Instance().RevenueEqualizerFactors);
}

float ThirdDayFactor() {
  return TodaysFactor(OstrelData::Instance().FilteredRevenueEqualizerFactors);
}

bool IsEligibleForFirstPurchase() {
  return Store::GetInt(kFirstPurchaseEligibilityKey) == 1;
}

// All three ledgers are updated before the first check, because the checks need totals that
// already contain this amount. Each equalized step has to carry its own weighted amount, or its
// previous total would come out wrong.
void Book(RevenueType type, float revenue) {
  RevenueState& state = State();
  const float zerothDayRevenue = revenue * ZerothDayFactor();
  const float thirdDayRevenue = revenue * ThirdDayFactor();
  state.plain.Add(type, revenue);
  state.zerothDay.Add(type, zerothDayRevenue);
  state.thirdDay.Add(type, thirdDayRevenue);

  const OstrelData& data = OstrelData::Instance();
  // The rewarded figure includes the present amount, so the first paying rewarded ad already
  // counts as rewarded revenue.
  Internal::CheckRevenueEvents({state.plain.Total(), revenue}, state.plain.Of(RevenueType::Rewarded) > 0);
  Internal::CheckEqualizedRevenueEvents(
      {state.zerothDay.Total(), zerothDayRevenue}, data.FirebaseEqualizedRevenueEventLevels,
      data.AppsflyerEqualizedRevenueEventLevels, RevenueTracker::kEqualizedZerothDayRevenueType);
  Internal::CheckEqualizedRevenueEvents(
      {state.thirdDay.Total(), thirdDayRevenue}, data.FirebaseEqualizedFilteredRevenueEventLevels,
      data.AppsflyerEqualizedFilteredRevenueEventLevels, RevenueTracker::kEqualizedThirdDayRevenueType);
}

// Must follow Book: listeners such as the one for the first purchase read the totals again through
// the getters.
void Announce(RevenueType type, float revenue) {
  SafeInvoke(State().onChanged, type, State().plain.Total(), revenue);
  SafeInvoke(State().onAdded, type, revenue);
}

}  // namespace

void RevenueTracker::Init() {
  // The mark is stored, so an install that was new once stays eligible on later starts, when it no
  // longer counts as new.
  if (Core::UserData::IsNewUser()) Store::SetInt(kFirstPurchaseEligibilityKey, 1);
}

void RevenueTracker::AddAdRevenue(float ecpm, Monetization::AdType adType) {
  if (ecpm < 0 || !std::isfinite(ecpm)) return;
  // The cast depends on the ad types having the same numbers in both enums.
  const auto type = static_cast<RevenueType>(adType);
  // An eCPM of 12 dollars makes this impression worth 0.012.
  const float revenue = ecpm / kImpressionsPerEcpm;
  Book(type, revenue);
  Announce(type, revenue);
}

void RevenueTracker::AddIAPRevenue(float revenue) {
  // Has to run before Book, which makes the recorded purchases nonzero. It asks the store rather
  // than the ledger in memory, so purchases that arrived with a cloud copy also rule out a first
  // one.
  if (RevenueLedger::Recorded(RevenueType::IAP, kDefaultRevenueType) == 0 && IsEligibleForFirstPurchase()) {
    // The active time is in hours: 5400 seconds are 1.5.
    Analytics::LogEvent("time_to_first_purchase",
                        {{"SinceFirstOpen", SessionTracker::DaysSinceFirstOpen()},
                         {"SinceFirstOpenActive", FixedText(SessionTracker::TotalTimeSpent() / kSecondsPerHour, 2)}});
  }
  Book(RevenueType::IAP, revenue);
  // Set after booking, so that the property includes this purchase.
  Analytics::SetUserProperty("totalPurchased", static_cast<double>(GetTotalPurchased()));
  Announce(RevenueType::IAP, revenue);
}

float RevenueTracker::GetTotalRevenue() {
  return State().plain.Total();
}

float RevenueTracker::GetTotalAdRevenue() {
  return State().plain.AdTotal();
}

float RevenueTracker::GetTotalPurchased() {
  return State().plain.Of(RevenueType::IAP);
}

float RevenueTracker::GetBannerRevenue() {
  return State().plain.Of(RevenueType::Banner);
}

float RevenueTracker::GetInterRevenue() {
  return State().plain.Of(RevenueType::Inter);
}

float RevenueTracker::GetRewardedRevenue() {
  return State().plain.Of(RevenueType::Rewarded);
}

// The argument is a ledger's suffix, such as kEqualizedZerothDayRevenueType. The result can differ
// from GetBannerRevenue when the store has changed since the ledger last loaded or added to that
// figure.
float RevenueTracker::GetBannerRevenueRecorded(std::string_view calcType) {
  return RevenueLedger::Recorded(RevenueType::Banner, calcType);
}

float RevenueTracker::GetInterRevenueRecorded(std::string_view calcType) {
  return RevenueLedger::Recorded(RevenueType::Inter, calcType);
}

float RevenueTracker::GetRewardedRevenueRecorded(std::string_view calcType) {
  return RevenueLedger::Recorded(RevenueType::Rewarded, calcType);
}

void RevenueTracker::AddRevenueChangedListener(ChangedListener listener) {
  State().onChanged.Add(std::move(listener));
}

void RevenueTracker::RemoveRevenueChangedListener(const ChangedListener& listener) {
  State().onChanged.Remove(listener);
}

void RevenueTracker::AddRevenueAddedListener(AddedListener listener) {
  State().onAdded.Add(std::move(listener));
}

void RevenueTracker::RemoveRevenueAddedListener(const AddedListener& listener) {
  State().onAdded.Remove(listener);
}

// The equalized totals and today's factors have no getters, so this text is where they can be
// seen.
std::string RevenueTracker::GetServiceLog() {
  return fmt::format(
      "total revenue: {}\nad revenue: {}\niap revenue: {}\nbanner revenue: {}\ninter revenue: {}\nrewarded revenue: {}"
      "\nfirst purchase eligibility: {}\nzeroth day equalized revenue: {}\nthird day equalized revenue: {}"
      "\ncurrent zeroth day factor: {}\ncurrent third day factor: {}",
      NumberText(GetTotalRevenue()), NumberText(GetTotalAdRevenue()), NumberText(GetTotalPurchased()),
      NumberText(GetBannerRevenue()), NumberText(GetInterRevenue()), NumberText(GetRewardedRevenue()),
      BoolText(IsEligibleForFirstPurchase()), NumberText(State().zerothDay.Total()),
      NumberText(State().thirdDay.Total()), NumberText(ZerothDayFactor()), NumberText(ThirdDayFactor()));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData

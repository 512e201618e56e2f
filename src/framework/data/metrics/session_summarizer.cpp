/*
 * Keeps running totals for the current session in the store, fed by listeners for revenue, pauses,
 * frame-rate stability and finished levels. When a session starts, `LogSummary` reads the totals
 * of the one before, resets them, and sends the result to analytics at once and to attribution a
 * little later. Since the totals are in the store rather than in memory, a new launch can report
 * what the last one gathered.
 */
#include "framework/data/metrics/session_summarizer.h"

#include <algorithm>

#include "engine/base/strings/number_text.h"
#include "engine/store/store.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/metrics/fps_tracker.h"
#include "framework/data/revenue/revenue_tracker.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

using Core::PauseReason;
using Core::SessionTracker;
using Core::UserData;

constexpr std::string_view kAdRevenueKey = "OSK.Session.AdRevenue";
constexpr std::string_view kIapRevenueKey = "OSK.Session.IAPRevenue";
constexpr std::string_view kFirstLevelKey = "OSK.Session.FirstLevel";
constexpr std::string_view kInterDurationKey = "OSK.Session.InterDuration";
/// Devices hold their values under this very spelling.
constexpr std::string_view kRewardedDurationKey = "Osk.Session.RewardedDuration";
constexpr std::string_view kLevelDurationKey = "OSK.Session.LevelDuration";
// The three frame-rate keys are copies, apart from the "OSK.Performance" keys of `FPSTracker`,
// which deletes its own when a session starts. The summary can therefore still read the old
// session's figures.
constexpr std::string_view kAverageFpsKey = "OSK.Session.AverageFPS";
constexpr std::string_view kUnstableDurationKey = "OSK.Session.UnstableDuration";
constexpr std::string_view kSpikeCountKey = "OSK.Session.SpikeCount";

constexpr const char* kSummaryEvent = "Session_Summary";
/// Any longer, and the player has left with the ad still open.
constexpr float kLongestRewardedSeconds = 180;
constexpr float kLongestInterstitialSeconds = 120;
constexpr float kAttributionDelaySeconds = 5;
constexpr int kAttributionDecimals = 5;

void AddTo(std::string_view key, float amount) {
  Store::SetFloat(key, Store::GetFloat(key) + amount);
}

void AddSessionRevenue(RevenueType type, float revenue) {
  // IAP goes to one total and the three ad formats share the other; a revenue type outside these
  // four adds to neither.
  if (type == RevenueType::IAP) {
    AddTo(kIapRevenueKey, revenue);
  } else if (type == RevenueType::Banner || type == RevenueType::Inter || type == RevenueType::Rewarded) {
    AddTo(kAdRevenueKey, revenue);
  }
}

void CalculateAdDuration(PauseReason reason, bool isAdded) {
  // The length is known once the pause reason is removed, so its addition is ignored.
  if (isAdded) return;
  const float seconds = Core::AppPauseTracker::TimeSinceLastInternalPause();
  // The cap limits what one ad can add: a rewarded ad left open for 200 seconds adds 180.
  if (reason == PauseReason::RewardedVideo) AddTo(kRewardedDurationKey, std::min(seconds, kLongestRewardedSeconds));
  if (reason == PauseReason::Interstitial) AddTo(kInterDurationKey, std::min(seconds, kLongestInterstitialSeconds));
}

// Runs on a change in either direction. On recovery, the meter has counted the drops of the
// finished stretch before the listeners are called, so these figures include it.
void SavePerformanceMetrics(bool /*isStable*/) {
  Store::SetFloat(kAverageFpsKey, static_cast<float>(FPSTracker::AverageFPS()));
  Store::SetInt(kSpikeCountKey, FPSTracker::SpikeCount());
  Store::SetFloat(kUnstableDurationKey, static_cast<float>(FPSTracker::TotalUnstableDuration()));
}

void AddLevelDuration(const EventParams& parameters) {
  // The parameters are a list, so the duration is searched for by key. An event without it adds
  // nothing.
  const auto duration = std::ranges::find(parameters, Analytics::kLevelDurationParamKey, &EventParam::Key);
  if (duration == parameters.end()) return;
  // Only a value held as a float is added; a number sent as another type is passed over.
  if (const float* seconds = std::get_if<float>(&duration->Value())) AddTo(kLevelDurationKey, *seconds);
}

// Must run before `ResetTotals`. The new session has already begun, which is why the length is the
// previous session's; the last level is the progress at this moment.
EventParams Summary() {
  return {{"value", Store::GetFloat(kAdRevenueKey)},
          {"value_iap", Store::GetFloat(kIapRevenueKey)},
          {"currency", "USD"},
          {"dur", SessionTracker::PreviousSessionLength()},
          {"f_lvl", Store::GetInt(kFirstLevelKey)},
          {"l_lvl", UserData::GetProgress()},
          {"uday", SessionTracker::GetActiveDayCount()},
          {"inter_dur", Store::GetFloat(kInterDurationKey)},
          {"rewarded_dur", Store::GetFloat(kRewardedDurationKey)},
          {"level_dur", Store::GetFloat(kLevelDurationKey)},
          {"fps", Store::GetFloat(kAverageFpsKey)},
          {"spike", Store::GetInt(kSpikeCountKey)},
          {"unstable_dur", Store::GetFloat(kUnstableDurationKey)}};
}

// A total missing here would carry over into the next session's summary.
void ResetTotals() {
  for (const auto key : {kLevelDurationKey, kInterDurationKey, kRewardedDurationKey, kAdRevenueKey, kIapRevenueKey,
                         kAverageFpsKey, kUnstableDurationKey}) {
    Store::SetFloat(key, 0);
  }
  Store::SetInt(kSpikeCountKey, 0);
  // The progress now reached is the first level of the session that begins. For example, a session
  // that went from 4 to 9 reports those two, and the next one starts from 9.
  Store::SetInt(kFirstLevelKey, UserData::GetProgress());
}

void LogSummary() {
  // There is no earlier session to report yet.
  if (SessionTracker::IsFirstSessionEver()) return;
  const EventParams summary = Summary();
  // Read before the reset and captured by value below, because the stored total has been cleared
  // by the time the delayed call runs. Five decimals turn 0.123456 into 0.12346.
  const double adRevenue = RoundHalfEven(Store::GetFloat(kAdRevenueKey), kAttributionDecimals);
  ResetTotals();

  Analytics::LogEvent(kSummaryEvent, summary);
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [adRevenue] { AppsFlyer::LogEvent(kSummaryEvent, {{"af_revenue", adRevenue}, {"af_currency", "USD"}}); },
      kAttributionDelaySeconds);
}

std::string StoredText(std::string_view key) {
  return NumberText(Store::GetFloat(key));
}

}  // namespace

void SessionSummarizer::Init() {
  // Only a fresh install: a session that began at progress 0 keeps that first level when the game starts again.
  if (!Store::HasKey(kFirstLevelKey)) Store::SetInt(kFirstLevelKey, UserData::GetProgress());
  // The listeners are added before the launch's own summary, whose reset leaves the totals at 0
  // for them to build on.
  RevenueTracker::AddRevenueAddedListener(Bind<&AddSessionRevenue>());
  Core::AppPauseTracker::AddPersistentPauseReasonChangedListener(Bind<&CalculateAdDuration>());
  FPSTracker::AddStabilityChangedListener(Bind<&SavePerformanceMetrics>());
  Analytics::AddEventSentListener("level_advanced", Bind<&AddLevelDuration>());
  SessionTracker::AddSessionStartListener(Bind<&LogSummary>());
  // The session of this launch began before anyone could listen.
  if (SessionTracker::IsNewSession()) LogSummary();
}

std::string SessionSummarizer::GetServiceLog() {
  // Time in ads is added to the running length for this log, whereas the event sends the previous
  // session's length unchanged. The frame-rate lines show the stored copies, as of the last change
  // of stability, not the live figures.
  const float length =
      SessionTracker::SessionLength() + Store::GetFloat(kInterDurationKey) + Store::GetFloat(kRewardedDurationKey);
  return fmt::format(
      "current level: {}\nactive day count: {}\nsession length: {}\nsession first level: {}\nsession ad revenue: {}"
      "\nsession iap revenue: {}\nsession interstitial duration: {}\nsession rewarded duration: {}"
      "\nsession level duration: {}\naverage fps: {}\nspike count: {}\ntotal unstable duration: {}",
      UserData::GetProgress(), SessionTracker::GetActiveDayCount(), NumberText(length), Store::GetInt(kFirstLevelKey),
      StoredText(kAdRevenueKey), StoredText(kIapRevenueKey), StoredText(kInterDurationKey),
      StoredText(kRewardedDurationKey), StoredText(kLevelDurationKey), StoredText(kAverageFpsKey),
      Store::GetInt(kSpikeCountKey), StoredText(kUnstableDurationKey));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

/*
 * Splits the use of the application into sessions by the gap since the last pause, and counts the
 * time spent. Init loads the stored state, starts a subsession and hooks up the callbacks; from
 * then on a pause ends the subsession and a resume starts the next, which opens a new session
 * after a long gap. A new session first closes the old one into the statistics, then renews the
 * flags and the active day. Periodic updates add to the lengths in the shared state, and
 * EndSubsession writes them to the store.
 */
#include "framework/core/tracking/session_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/strings/number_text.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/periodic_updater.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/data/analytics/analytics.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using GameData::Analytics;
using Glimmet::Store;

constexpr std::string_view kFirstOpenKey = "OSK.FirstOpen";
constexpr std::string_view kSessionStartKey = "OSK.LastSessionDateTime";
constexpr std::string_view kSessionLengthKey = "OSK.KilledSessionLength";
constexpr std::string_view kPreviousStartKey = "OSK.OlderSessionDateTime";
constexpr std::string_view kPreviousLengthKey = "OSK.OlderSessionLength";
constexpr std::string_view kSubsessionEndKey = "OSK.AppKillDateTime";
constexpr std::string_view kDailyTimeKey = "OSK.DailyTimeSpent";
constexpr std::string_view kTotalTimeKey = "OSK.TotalTimeSpent";
constexpr std::string_view kSessionCountKey = "OSK.SessionCount";
constexpr std::string_view kActiveDayCountKey = "OSK.ActiveDayCount";
constexpr std::string_view kLastUserDayKey = "OSK.LastUserDay";
constexpr std::string_view kLastSceneKey = "OSK.Session.LastScene";

// Must stay in ascending order for the binary search in CheckActiveDay.
constexpr std::array kRetentionDays = {1, 3, 7, 14, 30, 60, 90, 180};
constexpr int kLastDayOfFirstWeek = 7;
constexpr std::array kDailyMilestoneMinutes = {15, 60};
constexpr float kSecondsPerMinute = 60;
constexpr float kUpdateSeconds = 1;
/// The zone in which the analytics reports count their days.
constexpr int kReportZoneHours = 3;

struct SessionState {
  DateTime firstOpen;
  DateTime sessionStart;
  DateTime previousSessionStart;
  DateTime subsessionStart;
  DateTime previousSubsessionEnd;
  int daysSinceFirstOpen = 0;
  bool isFirstSessionEver = false;
  bool isFirstSessionToday = false;
  bool isNewSession = false;
  float sessionLength = 0;
  float previousSessionLength = 0;
  float subsessionLength = 0;
  float lastBackgroundLength = 0;
  float dailyTimeSpent = 0;
  float totalTimeSpent = 0;
  Event<> onSessionStart;
};

Slot<SessionState> state;

/// The minimum date when none can be read.
DateTime LoadDate(std::string_view key) {
  return DateTime::Parse(Store::GetString(key)).value_or(DateTime::MinValue()).WithKind(DateTimeKind::Utc);
}

int Increment(std::string_view key) {
  const int count = Store::GetCount(key) + 1;
  Store::SetInt(key, count);
  return count;
}

void Load() {
  // Without a stored session start only the first open is set, and the other fields keep their
  // defaults. StartNewSession writes that key, so loading must come before it.
  if (!Store::HasKey(kSessionStartKey)) {
    state->firstOpen = DateTime::UtcNow();
    return Store::SetString(kFirstOpenKey, state->firstOpen.ToString());
  }
  state->firstOpen = LoadDate(kFirstOpenKey);
  state->sessionStart = LoadDate(kSessionStartKey);
  state->sessionLength = Store::GetMeasure(kSessionLengthKey);
  state->previousSessionStart = LoadDate(kPreviousStartKey);
  state->previousSessionLength = Store::GetMeasure(kPreviousLengthKey);
  state->dailyTimeSpent = Store::GetMeasure(kDailyTimeKey);
  state->totalTimeSpent = Store::GetMeasure(kTotalTimeKey);
}

void SetRecentSessionFlags() {
  // The previous start is first written when a second session closes the first, so a restart
  // within the first session still counts as the first.
  const bool isFirst = !Store::HasKey(kPreviousStartKey);
  state->isFirstSessionEver = isFirst;
  // Calendar dates and 24-hour spans can differ: after a first open at 20:00, a session at 10:00
  // the next morning is the first of its date but still on day 0.
  state->isFirstSessionToday = isFirst || state->previousSessionStart.Date() != state->sessionStart.Date();
  state->daysSinceFirstOpen = isFirst ? 0 : (state->sessionStart - state->firstOpen).Days();
}

void CheckActiveDay() {
  const int day = state->daysSinceFirstOpen;
  // The fallback -1 lets day 0 count as an active day. A later session on the same day stops here,
  // as does one whose day is lower because the clock was set back.
  if (Store::GetInt(kLastUserDayKey, -1) >= day) return;
  const int activeDays = Increment(kActiveDayCountKey);
  Log::Info(Tag::DATA, fmt::format("User's active day count changed: {}", activeDays));
  // Daily time restarts only when a session starts on a new active day, not in the middle of a
  // running session.
  state->dailyTimeSpent = 0;
  Store::SetFloat(kDailyTimeKey, 0);
  Store::SetInt(kLastUserDayKey, day);

  // Day 7 sends both events, day 2 only the second, and day 14 only the first.
  if (std::ranges::binary_search(kRetentionDays, day)) Analytics::LogEvent(fmt::format("retention_{}", day));
  if (day <= kLastDayOfFirstWeek)
    Analytics::LogEvent("first_week_daily_login", {{"day", day}, {"active_day", activeDays}});
}

void ClosePreviousSession() {
  state->previousSessionStart = state->sessionStart;
  state->previousSessionLength = state->sessionLength;
  Store::SetString(kPreviousStartKey, state->previousSessionStart.ToString());
  Store::SetFloat(kPreviousLengthKey, state->previousSessionLength);
  // Cut to whole minutes: 299 seconds give 4, which Record drops as too short.
  SessionStartStatistics::Record(state->previousSessionStart,
                                 static_cast<int>(state->previousSessionLength / kSecondsPerMinute));
  // A start at 22:30 UTC is 01:30 in the report's zone, so it goes out under the next date.
  Analytics::SetUserProperty("lastSessionTime",
                             state->previousSessionStart.AddHours(kReportZoneHours).ToString("yyyyMMdd"));
}

void StartNewSession() {
  Analytics::SetUserProperty("sessionCount", std::to_string(Increment(kSessionCountKey)));
  // Copies the old start and length before the lines below overwrite them. The previous start it
  // writes also tells SetRecentSessionFlags that this is not the first session.
  if (Store::HasKey(kSessionStartKey)) ClosePreviousSession();
  state->sessionStart = DateTime::UtcNow();
  state->sessionLength = 0;
  Store::SetString(kSessionStartKey, state->sessionStart.ToString());
  Store::SetFloat(kSessionLengthKey, 0);
  // Needs the new session start, and yields the day number that CheckActiveDay goes by.
  SetRecentSessionFlags();
  CheckActiveDay();
  // The session's fields are ready for the listeners, but the subsession's start and length still
  // hold their old values, since StartSubsession sets them afterwards.
  SafeInvoke(state->onSessionStart);
}

void StartSubsession() {
  // The stored end has whole seconds only. Keeping the exact one, and comparing whole seconds, stops the dropped
  // fraction and the frame that announces a resume from tipping a pause of exactly the limit over it.
  if (Store::GetString(kSubsessionEndKey) != state->previousSubsessionEnd.ToString()) {
    // At launch this reads the end that an earlier run left. On the first run it gives the minimum
    // date, far enough back to open a session.
    state->previousSubsessionEnd = LoadDate(kSubsessionEndKey);
  }
  const DateTime now = DateTime::UtcNow();
  const double secondsAway = (now - state->previousSubsessionEnd).TotalSeconds();
  // From 10:00:00.7 to 10:30:01.2 is 1800.5 seconds, which floors to 1800 and keeps the session;
  // 1801 opens a new one. A clock set back gives a negative gap, which keeps it too.
  state->isNewSession = std::floor(secondsAway) > SessionTracker::SESSION_RESET_TIME_SECONDS;
  if (state->isNewSession) {
    Log::Info(Tag::DATA, "Considering this subsession as a new session");
    StartNewSession();
  } else {
    Log::Info(Tag::DATA, "Starting a new subsession in the same session");
  }
  state->subsessionStart = now;
  state->subsessionLength = 0;
  state->lastBackgroundLength = static_cast<float>(secondsAway);
}

void EndSubsession() {
  // The running lengths are saved here and not on each update, so a process that ends without a
  // pause loses what was added since the last one.
  Store::SetFloat(kSessionLengthKey, state->sessionLength);
  Store::SetFloat(kDailyTimeKey, state->dailyTimeSpent);
  Store::SetFloat(kTotalTimeKey, state->totalTimeSpent);
  state->lastBackgroundLength = 0;
  state->previousSubsessionEnd = DateTime::UtcNow();
  Store::SetString(kSubsessionEndKey, state->previousSubsessionEnd.ToString());
}

void StoreScene(const SceneInfo& scene) {
  Store::SetString(kLastSceneKey, scene.name);
}

void OnPauseStateChanged(bool paused) {
  if (paused) {
    EndSubsession();
    // The reason replaces the scene's name, so a run that ends during an interstitial is later
    // reported with that as its screen. A resume stores the scene again.
    if (AppPauseTracker::IsPausedInternally())
      Store::SetString(kLastSceneKey, PauseReasonText(AppPauseTracker::PauseReason()));
  } else {
    StoreScene(Scenes::Active());
    StartSubsession();
  }
}

void UpdateTimes(float seconds) {
  const float dailyBefore = state->dailyTimeSpent;
  state->dailyTimeSpent += seconds;
  state->subsessionLength += seconds;
  state->sessionLength += seconds;
  for (const int minutes : kDailyMilestoneMinutes) {
    const float milestone = minutes * kSecondsPerMinute;
    // Only the update that crosses a milestone sends it: going from 899.5 to 900.5 seconds sends
    // Active_Day_15, and the next step to 901.5 sends nothing.
    if (dailyBefore < milestone && state->dailyTimeSpent >= milestone)
      Analytics::LogEvent(fmt::format("Active_Day_{}", minutes));
  }
  state->totalTimeSpent += seconds;
}

}  // namespace

void SessionTracker::Init() {
  // Comes first, because starting a subsession may close the stored session, whose start and
  // length are read here.
  Load();
  StartSubsession();
  // StartNewSession has done this already, but a restart that continues the session does not pass
  // through it.
  SetRecentSessionFlags();
  // Every later start reports where the run before it was last seen, however that ended.
  if (Store::HasKey(kLastSceneKey))
    Analytics::LogEvent("user_force_quit", {{"screen", Store::GetString(kLastSceneKey)}});
  // Overwrites the last scene, so the report above must come before it.
  StoreScene(Scenes::Active());
  Scenes::OnLoaded.Add(Bind<&StoreScene>());
  AppPauseTracker::AddPersistentPauseStateChangedListener(Bind<&OnPauseStateChanged>());
  PeriodicUpdater::AddPeriodicUpdateListener(Bind<&UpdateTimes>(), kUpdateSeconds, false, PauseReason::All);
}

DateTime SessionTracker::FirstOpen() {
  // The cloud copy may bring the first open of the player's first device in the course of the run.
  return Store::HasKey(kFirstOpenKey) ? LoadDate(kFirstOpenKey) : state->firstOpen;
}

int SessionTracker::DaysSinceFirstOpen() {
  return state->daysSinceFirstOpen;
}

DateTime SessionTracker::SessionStart() {
  return state->sessionStart;
}

DateTime SessionTracker::PreviousSessionStart() {
  return state->previousSessionStart;
}

DateTime SessionTracker::SubsessionStart() {
  return state->subsessionStart;
}

DateTime SessionTracker::PreviousSubsessionEnd() {
  return state->previousSubsessionEnd;
}

bool SessionTracker::IsFirstSessionEver() {
  return state->isFirstSessionEver;
}

bool SessionTracker::IsFirstSessionToday() {
  return state->isFirstSessionToday;
}

bool SessionTracker::IsNewSession() {
  return state->isNewSession;
}

float SessionTracker::SessionLength() {
  return state->sessionLength;
}

float SessionTracker::PreviousSessionLength() {
  return state->previousSessionLength;
}

float SessionTracker::SubsessionLength() {
  return state->subsessionLength;
}

float SessionTracker::LastBackgroundLength() {
  return state->lastBackgroundLength;
}

float SessionTracker::DailyTimeSpent() {
  return state->dailyTimeSpent;
}

float SessionTracker::TotalTimeSpent() {
  return state->totalTimeSpent;
}

int SessionTracker::GetSessionCount() {
  return Glimmet::Store::GetCount(kSessionCountKey);
}

int SessionTracker::GetActiveDayCount() {
  return Glimmet::Store::GetCount(kActiveDayCountKey);
}

int SessionTracker::GetAvgSessionStartMinute(DayOfWeek day) {
  return SessionStartStatistics::AverageStart({&day, 1}).value_or(0);
}

int SessionTracker::GetTotalAvgSessionStartMinute() {
  const auto currentMinute = static_cast<int>(DateTime::UtcNow().TimeOfDay().TotalMinutes());
  return SessionStartStatistics::AverageStart(EnumValues<DayOfWeek>()).value_or(currentMinute);
}

void SessionTracker::AddSessionStartListener(Listener<> listener) {
  state->onSessionStart.Add(std::move(listener));
}

void SessionTracker::RemoveSessionStartListener(const Listener<>& listener) {
  state->onSessionStart.Remove(listener);
}

std::string SessionTracker::GetServiceLog() {
  std::string log = "first open: " + FirstOpen().ToString();
  log += "\nprevious session start: " + PreviousSessionStart().ToString();
  log += "\nsession start: " + SessionStart().ToString();
  log += "\nprevious session length: " + NumberText(PreviousSessionLength());
  log += "\nsession length: " + NumberText(SessionLength());
  log += "\ndaily time spent: " + NumberText(DailyTimeSpent());
  log += "\ntotal time spent: " + NumberText(TotalTimeSpent());
  log += "\nprevious subsession end:  " + PreviousSubsessionEnd().ToString();
  log += "\ncurrent subsession start: " + SubsessionStart().ToString();
  log += "\ncurrent subsession length: " + NumberText(SubsessionLength());
  log += "\nlast background length: " + NumberText(LastBackgroundLength());
  log += "\nnew session: " + BoolText(IsNewSession());
  log += "\nfirst session today: " + BoolText(IsFirstSessionToday());
  log += "\nfirst session ever: " + BoolText(IsFirstSessionEver());
  log += "\ndays since first open: " + std::to_string(DaysSinceFirstOpen());
  log += "\nactive day count: " + std::to_string(GetActiveDayCount());
  log += "\nsession count: " + std::to_string(GetSessionCount());
  log += "\nlast scene: " + Glimmet::Store::GetString(kLastSceneKey);
  // The statistics begin with a line break of their own, so none is added here.
  return log + SessionStartStatistics::ServiceLog();
}

}  // namespace Glimmet::Vorn::Ostrel::Core

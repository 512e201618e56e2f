/*
 * Measures time in three ways: stopwatches on the sum of scaled frame lengths, and session or
 * level times and process spans on a game clock that testers can shift. Game events start and stop
 * the last two kinds, whose records lie in two lists that the static methods share. Each update
 * counts the stopwatches, fires time-outs and then sleeps until the next moment that matters, so a
 * change to the set of stopwatches must wake it with `ResumeUpdates`. Session seconds gather in
 * memory and are added to the player's stored total when it passes a whole second, at a pause and
 * on disable.
 */
#include "game/core/clock/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/strings/number_text.h"
#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/core/system/utility.h"

namespace Glimmet::Pexo {
namespace {

// Time-outs up to this length do not fire, so the default of 0 means a stopwatch without one.
constexpr float kLongestNonTimeout = 0.1f;
// Readings below this, negative ones included, count as nothing: `GetTime` answers 0 and
// `GetMultipleTime` answers `kNotMeasured`.
constexpr float kShortestTime = 0.01f;
constexpr float kTimeLimit = 999;
constexpr double kClockToleranceSeconds = 60;
constexpr std::string_view kTimeOfDayFormat = "HH:mm:ss.fff";

// Both ends are on the game clock, so shifting that clock during a run changes the result and can
// make it negative.
float SecondsSince(DateTime start) {
  return static_cast<float>((Timer::GetCurrentTime() - start).TotalSeconds());
}

/// A session or level time.
struct TimeAttribute {
  // The current run is added at each reading: 12 s of earlier runs and a start 3.5 s ago give
  // 15.5.
  float Seconds() const { return isActive ? time + SecondsSince(startDate) : time; }

  DateTime startDate;
  /// Of the earlier runs.
  float time = 0;
  bool isActive = false;
  /// Stopped by a hold of the application alone, and to go on after it.
  bool isHeld = false;
};

/// A process span.
struct MultipleTimeAttribute {
  std::string timeName;
  DateTime startDate;
  bool isActive = false;
};

constinit Slot<std::map<TimeName, TimeAttribute>> timeList;
constinit Slot<std::vector<MultipleTimeAttribute>> multipleTimeList;

/// Makes an idle one when there is none.
MultipleTimeAttribute& FindSpan(const std::string& timeName) {
  // The reference lasts until the list next grows or shrinks. Even a question about a name adds an
  // entry for it.
  const auto found = std::ranges::find(*multipleTimeList, timeName, &MultipleTimeAttribute::timeName);
  return found != multipleTimeList->end() ? *found : multipleTimeList->emplace_back(timeName);
}

void LogNotFound(ApplicationTime key) {
  Logger::LogError(fmt::format("Timer with key '{}' not found.", key), LogTopic::INFO);
}

/// The text of the seconds since the time of day that is stored under `key`, which may lie before midnight.
std::optional<std::string> SecondsSinceStored(const std::string& key) {
  const std::optional<DateTime> start = DateTime::ParseExact(Store::GetString(key), kTimeOfDayFormat);
  if (!start) return std::nullopt;
  // No date is stored, so a start at 23:59:50 read at 00:00:05 first gives minus 86385 s; the
  // added day makes it 15. Whole days drop out of a longer stretch.
  TimeSpan span = Timer::GetCurrentTime().TimeOfDay() - start->TimeOfDay();
  if (span < TimeSpan()) span += TimeSpan::FromDays(1);
  return FixedText(span.TotalSeconds(), 2);
}

}  // namespace

// The stored difference is device time minus game time. Set to 10:00 when the device shows 14:00,
// it is 4 h, and at 14:05 the game clock reads 10:05.
DateTime Timer::GetCurrentTime() {
  return UserData::IsOverrideTime() ? DateTime::Now() - UserData::DifferenceTime() : DateTime::Now();
}

void Timer::OverrideTime(DateTime time) {
  UserData::IsOverrideTime.Set(true);
  UserData::DifferenceTime.Set(DateTime::Now() - time);
  UserData::OverrideTime.Set(time);
}

void Timer::OverrideTimeWithDay(bool isNextDay) {
  const TimeSpan shift = TimeSpan::FromDays(isNextDay ? 1 : -1);
  const DateTime base = UserData::IsOverrideTime() ? UserData::OverrideTime() : DateTime::Now();
  UserData::OverrideTime.Set(base + shift);
  // The difference is subtracted from the device's time, so a step forward lowers it by a day.
  // Without an earlier shift it must start at zero, which `CancelOverrideTime` sees to.
  UserData::DifferenceTime.Add(-shift);
  UserData::IsOverrideTime.Set(true);
}

void Timer::CancelOverrideTime() {
  UserData::IsOverrideTime.Set(false);
  UserData::DifferenceTime.Set(TimeSpan());
  UserData::OverrideTime.Set(DateTime::Now());
}

void Timer::StartTimer(ApplicationTime applicationTime, float timeout, Callback callback) {
  if (timers.contains(applicationTime)) {
    Logger::LogError(fmt::format("Timer with key '{}' already exists.", applicationTime), LogTopic::INFO);
    return;
  }
  timers[applicationTime] = {.since = CountedTime(),
                             .timeout = timeout,
                             .onTimeout = std::move(callback),
                             .startedInFrame = Time::FrameCount()};
  if (applicationTime == ApplicationTime::Session) unsavedSince = CountedTime();
  // The component may be asleep until a later moment, or without end; a wake makes it work out its
  // next one with this stopwatch.
  ResumeUpdates();
  Logger::Log(fmt::format("Timer with key '{}' started.", applicationTime), LogTopic::APPLICATIONTIME);
}

float Timer::GetElapsedTime(ApplicationTime applicationTime) const {
  const auto found = timers.find(applicationTime);
  if (found != timers.end()) return Seconds(found->second);
  LogNotFound(applicationTime);
  return kNotMeasured;
}

void Timer::RemoveTimer(ApplicationTime applicationTime) {
  // Must come before the removal: `UnsavedSessionSeconds` adds the running part only while the
  // stopwatch is in the map. The seconds wait here for the next save.
  if (applicationTime == ApplicationTime::Session) unsavedSessionSeconds = UnsavedSessionSeconds();
  const auto removed = timers.extract(applicationTime);
  if (!removed) return LogNotFound(applicationTime);
  ResumeUpdates();
  Logger::Log(fmt::format("Time spent on {}: {} seconds.", applicationTime, FixedText(Seconds(removed.mapped()), 2)),
              LogTopic::APPLICATIONTIME, ImportanceDegree::High);
}

void Timer::StartTime(TimeName timeName) {
  TimeAttribute& record = (*timeList)[timeName];
  if (record.isActive) return;
  // The earlier runs carry over, and `isHeld` is cleared, so the end of a hold does not start it
  // again.
  record = {.startDate = GetCurrentTime(), .time = record.time, .isActive = true};
}

void Timer::PauseTime(TimeName timeName) {
  TimeAttribute& record = (*timeList)[timeName];
  // The current run is added to `time` before the record goes idle. This also clears `isHeld`, so
  // a time paused during a hold stays stopped after it.
  record = {.time = record.Seconds()};
}

float Timer::GetTime(TimeName timeName, bool limit) {
  const float seconds = Utility::GetSingleDigitFloat((*timeList)[timeName].Seconds());
  if (seconds < kShortestTime) return 0;
  return limit ? std::min(seconds, kTimeLimit) : seconds;
}

void Timer::ResetLevelTimes() {
  std::erase_if(*timeList, [](const auto& entry) { return entry.first != TimeName::SessionTime; });
}

void Timer::StartMultipleTime(const std::string& timeName) {
  MultipleTimeAttribute& span = FindSpan(timeName);
  if (span.isActive) return;
  span.startDate = GetCurrentTime();
  span.isActive = true;
}

bool Timer::IsMultipleTimeActive(const std::string& timeName) {
  return FindSpan(timeName).isActive;
}

float Timer::GetMultipleTime(const std::string& timeName) {
  const MultipleTimeAttribute& span = FindSpan(timeName);
  const float seconds = span.isActive ? Utility::GetSingleDigitFloat(SecondsSince(span.startDate)) : 0;
  return seconds < kShortestTime ? kNotMeasured : seconds;
}

void Timer::RemoveMultipleTime(const std::string& timeName) {
  std::erase_if(*multipleTimeList, [&](const MultipleTimeAttribute& span) { return span.timeName == timeName; });
}

std::string Timer::LogTimeSpent(LogTimeState state, std::string_view logName) {
  const std::string key = fmt::format("LogTimeSpent{}", logName);
  const std::string spaced = fmt::format("LogTimeSpent ( {} )", logName);
  const std::string tight = fmt::format("LogTimeSpent({})", logName);
  const auto log = [](std::string line, ImportanceDegree importance) {
    Logger::Log(line, LogTopic::REALTIME, importance);
    return line;
  };

  // Read before the switch, as Start overwrites the stored time and End deletes it. Flag leaves
  // it, so a stretch can be flagged several times.
  const std::optional<std::string> seconds = SecondsSinceStored(key);
  switch (state) {
    case LogTimeState::Start:
      Store::SetString(key, GetCurrentTime().ToString(kTimeOfDayFormat));
      return log(spaced + " Started 0 sec", ImportanceDegree::Low);
    case LogTimeState::Flag:
      return log(seconds ? spaced + " Flagged " + *seconds + " sec" : tight + " not started", ImportanceDegree::Low);
    case LogTimeState::End:
      Store::DeleteKey(key);
      return log(seconds ? tight + " Ended " + *seconds + " sec" : spaced + " not started", ImportanceDegree::High);
  }
  return {};
}

Task<DateTime> Timer::GetInternetTimeAsync() {
  const Task<HttpResponse> request = Http::Get(Settings::Text("time.url"));
  co_await request;
  const HttpResponse& response = request.Result();
  if (!response.Succeeded()) throw std::runtime_error(response.error);

  const auto date = DateTime::ParseExact(response.Header("date").value_or(""), DateTime::kHttpFormat);
  if (!date) throw std::runtime_error("The answer has no readable date");
  co_return date->WithKind(DateTimeKind::Utc);
}

Task<bool> Timer::IsDeviceTimeAutomaticAsync() {
  // The device's own clock, not the shifted game clock. It is read before the request, so the wait
  // for the answer counts towards the tolerance.
  const DateTime deviceTime = DateTime::UtcNow();
  const Task<DateTime> internetTime = GetInternetTimeAsync();
  co_await internetTime;
  if (!internetTime.Succeeded()) {
    Logger::LogError("IsDeviceTimeAutomaticAsync: " + internetTime.Error(), LogTopic::INTERNET);
    co_return false;
  }
  co_return std::abs((deviceTime - internetTime.Result()).TotalSeconds()) < kClockToleranceSeconds;
}

void Timer::OnEnable() {
  ResumeUpdates();
  Subscribe<&Timer::OnSessionStart>(Actions::OnSessionStart);
  Subscribe<&Timer::OnLevelStart>(Actions::OnLevelStart);
  Subscribe<&Timer::OnLevelPause>(Actions::OnLevelPause);
  Subscribe<&Timer::OnLevelResume>(Actions::OnLevelResume);
  Subscribe<&Timer::OnLevelEnd>(Actions::OnLevelSuccess);
  Subscribe<&Timer::OnLevelEnd>(Actions::OnLevelFail);
  Subscribe<&Timer::OnZoomStart>(Actions::OnZoomStart);
  Subscribe<&Timer::OnZoomEnd>(Actions::OnZoomEnd);
  Subscribe<&Timer::OnAppHoldStart>(Actions::OnAppHoldStart);
  Subscribe<&Timer::OnAppHoldEnd>(Actions::OnAppHoldEnd);
  Subscribe<&Timer::OnProcessStarted>(Actions::OnProcessStarted);
  Subscribe<&Timer::OnProcessFinished>(Actions::OnProcessFinished);
  Subscribe<&Timer::OnAppHoldStartMultiple>(Actions::OnAppHoldStartNoRestriction);
  Subscribe<&Timer::OnAppHoldEndMultiple>(Actions::OnAppHoldEndNoRestriction);
}

double Timer::CountedTime() {
  // With a sum of 10.02 s and a frame of 0.02 s, this is 10.00 before the frame's walk of updates
  // and 10.02 once it has begun.
  return SceneTree::Get().HasBegunUpdates() ? Time::DeltaSum() : Time::DeltaSum() - Time::Delta();
}

void Timer::Update() {
  // Comes first, since time-outs add and remove stopwatches and a save moves `unsavedSince`, on
  // which the moments below rest.
  UpdateAllTimers();
  // The earliest time-out, and the sum at which the session time passes its next whole second.
  double due = std::numeric_limits<double>::infinity();
  for (const auto& [key, stopwatch] : timers) {
    // One that a time-out started in this pass begins with the next frame's.
    if (stopwatch.startedInFrame >= 0) due = std::min(due, Time::DeltaSum());
    if (stopwatch.timeout > kLongestNonTimeout) due = std::min(due, stopwatch.since + stopwatch.timeout);
  }
  if (timers.contains(ApplicationTime::Session) && sessionSeconds) {
    const float nextWhole = std::floor(countedSessionSeconds) + 1;
    // A stored 12.3 s with 0.2 s carried over makes 13 due 0.5 s after `unsavedSince`.
    due = std::min(due, unsavedSince + (nextWhole - *sessionSeconds - unsavedSessionSeconds));
  }
  if (due == std::numeric_limits<double>::infinity()) return PauseUpdates();
  PauseUpdatesUntil(Time::Elapsed() + (due - Time::DeltaSum()));
}

void Timer::UpdateAllTimers() {
  // A time-out's callback may start and remove stopwatches.
  updating.clear();
  for (const auto& [key, stopwatch] : timers) updating.push_back(key);
  for (const ApplicationTime key : updating) UpdateTimer(key);
}

void Timer::UpdateTimer(ApplicationTime applicationTime) {
  const auto found = timers.find(applicationTime);
  // An earlier callback in the same pass may have removed it.
  if (found == timers.end()) return LogNotFound(applicationTime);

  Stopwatch& stopwatch = found->second;
  // A stopwatch started in this frame before this update moves its start back to the frame's
  // beginning. One started after it is first seen in a later frame, where the numbers differ, and
  // keeps its start.
  if (std::exchange(stopwatch.startedInFrame, -1) == Time::FrameCount()) {
    stopwatch.since = Time::DeltaSum() - Time::Delta();
    if (applicationTime == ApplicationTime::Session) unsavedSince = stopwatch.since;
  }
  if (applicationTime == ApplicationTime::Session) CountSessionTime();
  if (stopwatch.timeout <= kLongestNonTimeout || Seconds(stopwatch) < stopwatch.timeout) return;

  Logger::Log(
      fmt::format("Timer with key '{}' timed out with value of: {}", applicationTime, NumberText(stopwatch.timeout)),
      LogTopic::APPLICATIONTIME);
  // Moved out before the call, so the callback may remove this stopwatch without destroying itself
  // while it runs. The key is still in the map then, so starting it again there is refused.
  CallIfSet(std::exchange(stopwatch.onTimeout, {}));
  RemoveTimer(applicationTime);
}

float Timer::UnsavedSessionSeconds() const {
  const bool counts = timers.contains(ApplicationTime::Session);
  return unsavedSessionSeconds + (counts ? static_cast<float>(CountedTime() - unsavedSince) : 0);
}

void Timer::CountSessionTime() {
  // The last count starts at the stored total too. Left at 0, a stored 12.3 would look like whole
  // seconds just passed and cause a write.
  if (!sessionSeconds) countedSessionSeconds = *(sessionSeconds = UserData::TotalSessionTime());
  // From 12.99 to 13.01 the whole second changes and the total is saved; from 13.01 to 13.03 it
  // does not.
  const float before = std::exchange(countedSessionSeconds, *sessionSeconds + UnsavedSessionSeconds());
  // A write in every frame would have the store commit in every frame.
  if (std::floor(countedSessionSeconds) > std::floor(before)) SaveSessionTime();
}

void Timer::SaveSessionTime() {
  const float unsaved = UnsavedSessionSeconds();
  if (unsaved == 0) return;
  unsavedSessionSeconds = 0;
  // Starts the next unsaved stretch where `unsaved` ended, so no seconds are counted twice or
  // dropped.
  unsavedSince = CountedTime();
  // Added to what the store holds, which a restored copy of the player's progress may have replaced meanwhile.
  UserData::TotalSessionTime.Add(unsaved);
  countedSessionSeconds = *(sessionSeconds = UserData::TotalSessionTime());
}

void Timer::OnApplicationPause(bool paused) {
  if (!paused) return;
  SaveSessionTime();
  // The save may have moved the next whole second, so the wake-up time is worked out again.
  ResumeUpdates();
}

void Timer::OnSessionStart() {
  StartTime(TimeName::SessionTime);
  StartTimer(ApplicationTime::Session);
}

void Timer::OnLevelStart() {
  // Before the starts, which would otherwise add to the last level's seconds.
  ResetLevelTimes();
  StartTime(TimeName::LevelTotalTime);
  StartTime(TimeName::LevelPlayTime);
}

void Timer::OnLevelPause() {
  StartTime(TimeName::LevelInGamePauseTime);
  PauseTime(TimeName::LevelPlayTime);
}

void Timer::OnLevelResume() {
  PauseTime(TimeName::LevelInGamePauseTime);
  StartTime(TimeName::LevelPlayTime);
}

void Timer::OnLevelEnd() {
  PauseTime(TimeName::LevelTotalTime);
  PauseTime(TimeName::LevelPlayTime);
}

void Timer::OnZoomStart() {
  StartTime(TimeName::LevelZoomTime);
}

void Timer::OnZoomEnd() {
  PauseTime(TimeName::LevelZoomTime);
}

void Timer::OnAppHoldStart() {
  StartTime(TimeName::LevelAppHoldOrAdTime);
  for (const TimeName name : {TimeName::LevelPlayTime, TimeName::LevelInGamePauseTime, TimeName::LevelZoomTime}) {
    TimeAttribute& record = (*timeList)[name];
    // Only running times are marked. In a paused level the idle play time gets no mark, so the end
    // of the hold does not start it.
    if (record.isActive) record = {.time = record.Seconds(), .isHeld = true};
  }
}

void Timer::OnAppHoldEnd() {
  PauseTime(TimeName::LevelAppHoldOrAdTime);
  for (const auto& [name, record] : *timeList) {
    // The name is in the map already, so `StartTime` inserts nothing during this walk, and it
    // clears the mark.
    if (record.isHeld) StartTime(name);
  }
}

void Timer::OnProcessStarted(const std::string& name) {
  StartMultipleTime(name);
}

void Timer::OnProcessFinished(const std::string& name) {
  // Drops the span with its reading, so whoever wants the length asks before raising the event.
  RemoveMultipleTime(name);
}

void Timer::OnAppHoldStartMultiple() {
  holdStartDate = GetCurrentTime();
  Logger::Log("AWS Download Start Time : " + holdStartDate->ToString(kTimeOfDayFormat), LogTopic::INFO);
}

void Timer::OnAppHoldEndMultiple() {
  if (!holdStartDate) return;
  const TimeSpan held = GetCurrentTime() - *std::exchange(holdStartDate, std::nullopt);
  for (size_t i = 0; i < multipleTimeList->size(); ++i) {
    DateTime& startDate = (*multipleTimeList)[i].startDate;
    const auto log = [&](int stage) {
      Logger::Log(
          fmt::format("AWS multipleTimeList[{}].startDate {}: {}", i, stage, startDate.ToString(kTimeOfDayFormat)),
          LogTopic::INFO);
    };
    log(1);
    // A later start hides the hold: begun at 10:00:00 and held from 10:00:05 to 10:00:25, a span
    // now starts at 10:00:20 and reads 10 s at 10:00:30.
    startDate += held;
    log(2);
  }
}

}  // namespace Glimmet::Pexo

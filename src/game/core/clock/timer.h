#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time/date_time.h"
#include "engine/base/types/enum_table.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// The stopwatches.
GLIMMET_ENUM(ApplicationTime, GameData = 0, RegularLevelList = 1, BufferLevels = 3, AppStart = 4, RewardedInAction = 5,
             Session = 6);

/// The session and level times.
GLIMMET_ENUM(TimeName, SessionTime, LevelTotalTime, LevelPlayTime, LevelInGamePauseTime, LevelAppHoldOrAdTime,
             LevelZoomTime, DownloadLevelTime);

GLIMMET_ENUM(LogTimeState, Start, Flag, End);

/// The game's clock, and its one place for measuring time.
///
/// Stopwatches count scaled frame time, as the clock sums it, up to the last frame whose walk of updates has begun;
/// the component wakes only for a time-out and for the session time's next whole second. Session and level times
/// follow the game's events, and process spans the process events; both run on the game clock, which is the device's
/// local time unless a tester has shifted it.
class Timer : public Component {
 public:
  static inline Ref<Timer> Instance;

  /// What a stopwatch or a span answers when it has no reading.
  static constexpr float kNotMeasured = -1;

  // The game clock.

  static DateTime GetCurrentTime();
  static DateTime GetRealCurrentTime() { return DateTime::Now(); }
  /// The game clock runs on from `time`, also across restarts.
  static void OverrideTime(DateTime time);
  static void OverrideTimeWithDay(bool isNextDay);
  static void CancelOverrideTime();

  // Stopwatches. Starting one twice, or using one that does not run, only logs an error.

  /// With a `timeout` above 0.1, the stopwatch calls `callback` and is removed when it gets there.
  void StartTimer(ApplicationTime applicationTime, float timeout = 0, Callback callback = {});
  float GetElapsedTime(ApplicationTime applicationTime) const;
  void RemoveTimer(ApplicationTime applicationTime);

  // Session and level times, which add up over their runs.

  static void StartTime(TimeName timeName);
  static void PauseTime(TimeName timeName);
  /// Seconds to one decimal; with `limit`, at most 999.
  static float GetTime(TimeName timeName, bool limit);
  static void ResetLevelTimes();

  // Process spans, which leave out the time that the application was held.

  static void StartMultipleTime(const std::string& timeName);
  static bool IsMultipleTimeActive(const std::string& timeName);
  /// Seconds to one decimal; `kNotMeasured` in place of 0.
  static float GetMultipleTime(const std::string& timeName);
  static void RemoveMultipleTime(const std::string& timeName);

  /// Logs the start of a named stretch of time, or how long it has lasted; returns the line.
  static std::string LogTimeSpent(LogTimeState state, std::string_view logName);

  // Internet time.

  /// In UTC, from the "date" header that the "time.url" setting answers with. Any error faults the task.
  static Task<DateTime> GetInternetTimeAsync();
  /// Whether the device's clock is within a minute of the internet time; false when that cannot be had.
  static Task<bool> IsDeviceTimeAutomaticAsync();

 private:
  struct Stopwatch {
    /// The clock's sum of scaled frame lengths (`Time::DeltaSum`) from which it counts.
    double since = 0;
    float timeout = 0;
    Callback onTimeout;
    /// A stopwatch started in a frame whose walk has not yet come to this component counts that frame as well.
    int64_t startedInFrame = -1;
  };

  /// The clock's sum of scaled frame lengths up to the last frame whose walk of updates has begun.
  static double CountedTime();
  static float Seconds(const Stopwatch& stopwatch) { return static_cast<float>(CountedTime() - stopwatch.since); }

  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override { SaveSessionTime(); }

  void UpdateAllTimers();
  void UpdateTimer(ApplicationTime applicationTime);
  float UnsavedSessionSeconds() const;
  void CountSessionTime();
  void SaveSessionTime();

  void OnSessionStart();
  void OnLevelStart();
  void OnLevelPause();
  void OnLevelResume();
  void OnLevelEnd();
  void OnZoomStart();
  void OnZoomEnd();
  void OnAppHoldStart();
  void OnAppHoldEnd();
  void OnProcessStarted(const std::string& name);
  void OnProcessFinished(const std::string& name);
  void OnAppHoldStartMultiple();
  void OnAppHoldEndMultiple();

  std::map<ApplicationTime, Stopwatch> timers;
  /// The keys of the stopwatches that a frame counts on, kept to spare an allocation in every frame.
  std::vector<ApplicationTime> updating;
  /// The player's total session time, read from the store at the first count and again after each write, and the
  /// seconds counted since the last write: they are added to the store at each whole second reached, and at a pause.
  std::optional<float> sessionSeconds;
  /// The unsaved seconds are these, and while the session's stopwatch runs, those since `unsavedSince`.
  float unsavedSessionSeconds = 0;
  double unsavedSince = 0;
  /// The total at the last count, whose whole second the next write waits to pass.
  float countedSessionSeconds = 0;
  /// Set while the application is held.
  std::optional<DateTime> holdStartDate;
};

}  // namespace Glimmet::Pexo

#pragma once

/// A timer that also fires at steps until its end, for counting down on screen. `TimeLeftRounded` holds the time left
/// as of the last step, cut to the step's unit; the last call, at the end, has zero left.
///
///     auto timer = std::make_shared<ChestTimer>();
///     timer->Setup(DateTime::Now().AddHours(30), UpdateType::DayCappedSecondly);   // hours, then seconds
///
/// When refreshes come late (the application was away), it either fires once and jumps to the latest step
/// (`skipMissedInvocations`, the default) or fires once for every step that it missed, each with the time left at
/// that step. Steps are counted from the moment of `Setup` and never lie past the end.

#include <cstdint>

#include "brask/timers/timer.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// How far apart the steps lie: a second, a minute, an hour while more than a day is left and then a second, the two
/// largest units of what is left (hours over a day, minutes over an hour, else seconds), or a given interval.
GLIMMET_ENUM(UpdateType, Secondly = 0, Minutely = 1, DayCappedSecondly = 2, TwoMostSignificant = 3, CustomInterval = 4);

class UpdatingTimer : public Timer {
 public:
  /// Steps each second and skips missed steps; `TimeLeftRounded` stays zero until the first step.
  void Setup(DateTime end) override;
  /// Throws std::invalid_argument for `CustomInterval`, which is set up with its interval.
  void Setup(DateTime end, UpdateType updateType, bool skipMissedInvocations = true);
  /// Throws std::invalid_argument for an interval of 0 or less.
  void Setup(DateTime end, int64_t intervalMilliseconds, bool skipMissedInvocations = true);

  bool IsReady() const override;
  void Invoke(const SortedListeners& sortedActions) override;

  TimeSpan TimeLeftRounded() const { return timeLeftRounded; }

 private:
  void SetupStepping(DateTime end, UpdateType updateType, bool skipMissedInvocations);
  /// Fires once, for the latest step that is due.
  void SkipToLatestInterval(DateTime limit, const SortedListeners& sortedActions);
  /// Fires once for each step that is due.
  void InvokeAllIntervals(DateTime limit, const SortedListeners& sortedActions);
  void IterateStep(int64_t milliseconds, TimeSpan newTimeLeft);
  void IterateStep(int64_t milliseconds);

  /// The step that follows a moment with this much left.
  int64_t StepMilliseconds(TimeSpan left) const;
  /// What `TimeLeftRounded` shows for this much left.
  TimeSpan Rounded(TimeSpan left) const;
  /// The latest step at or before `limit`, counted on from the next one.
  DateTime LatestDueStep(DateTime limit) const;
  /// One step on from `from`, but not past the end.
  DateTime After(DateTime from, int64_t milliseconds) const;

  UpdateType _updateType = UpdateType::Secondly;
  bool _skipMissedInvocations = true;
  /// The zero date until the first step.
  DateTime _nextUpdateTime;
  int64_t _intervalMilliseconds = 0;
  TimeSpan timeLeftRounded;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

#include "brask/timers/updating_timer.h"

#include <algorithm>
#include <stdexcept>

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr TimeSpan kDay(TimeSpan::kTicksPerDay);
constexpr TimeSpan kHourSpan(TimeSpan::kTicksPerHour);

TimeSpan Milliseconds(int64_t count) {
  return TimeSpan(count * TimeSpan::kTicksPerMillisecond);
}

/// Drops what is below the unit.
TimeSpan CutTo(TimeSpan left, int64_t unitMilliseconds) {
  const int64_t unit = unitMilliseconds * TimeSpan::kTicksPerMillisecond;
  return TimeSpan(left.Ticks() / unit * unit);
}

}  // namespace

void UpdatingTimer::Setup(DateTime end) {
  Timer::Setup(end);
  _skipMissedInvocations = true;
  _updateType = UpdateType::Secondly;
}

void UpdatingTimer::Setup(DateTime end, UpdateType updateType, bool skipMissedInvocations) {
  // Custom steps come with their interval; this form has none, and would step by nothing.
  if (updateType == UpdateType::CustomInterval) {
    throw std::invalid_argument("A timer of custom steps is set up with its interval.");
  }
  SetupStepping(end, updateType, skipMissedInvocations);
}

void UpdatingTimer::Setup(DateTime end, int64_t intervalMilliseconds, bool skipMissedInvocations) {
  if (intervalMilliseconds <= 0) throw std::invalid_argument("The interval of a timer must be positive.");
  SetupStepping(end, UpdateType::CustomInterval, skipMissedInvocations);
  _intervalMilliseconds = intervalMilliseconds;
}

void UpdatingTimer::SetupStepping(DateTime end, UpdateType updateType, bool skipMissedInvocations) {
  Timer::Setup(end);
  _updateType = updateType;
  _skipMissedInvocations = skipMissedInvocations;
  timeLeftRounded = end - DateTime::Now();
}

bool UpdatingTimer::IsReady() const {
  return _nextUpdateTime <= DateTime::Now();
}

void UpdatingTimer::Invoke(const SortedListeners& sortedActions) {
  const DateTime now = DateTime::Now();
  const bool finishing = endTime <= now;
  const DateTime limit = finishing ? endTime : now;
  if (_skipMissedInvocations) {
    SkipToLatestInterval(limit, sortedActions);
  } else {
    InvokeAllIntervals(limit, sortedActions);
  }
  if (finishing) isCompleted = true;
}

int64_t UpdatingTimer::StepMilliseconds(TimeSpan left) const {
  switch (_updateType) {
    case UpdateType::Secondly:
      return kSecond;
    case UpdateType::Minutely:
      return kMinute;
    case UpdateType::DayCappedSecondly:
      return left > kDay ? kHour : kSecond;
    case UpdateType::TwoMostSignificant:
      return left > kDay ? kHour : left > kHourSpan ? kMinute : kSecond;
    case UpdateType::CustomInterval:
      return _intervalMilliseconds;
  }
  return kSecond;
}

TimeSpan UpdatingTimer::Rounded(TimeSpan left) const {
  return CutTo(left, _updateType == UpdateType::CustomInterval ? 1 : StepMilliseconds(left));
}

DateTime UpdatingTimer::After(DateTime from, int64_t milliseconds) const {
  const DateTime next = from + Milliseconds(milliseconds);
  return from < endTime && next > endTime ? endTime : next;
}

DateTime UpdatingTimer::LatestDueStep(DateTime limit) const {
  DateTime due = _nextUpdateTime;
  while (due < endTime) {
    const int64_t step = StepMilliseconds(endTime - due);
    const DateTime next = After(due, step);
    if (next > limit) break;
    if (next == endTime) return endTime;
    // Jump over whole steps of this size, but not past the point where the step size changes.
    int64_t count = (limit - due).Ticks() / Milliseconds(step).Ticks();
    count = std::min(count, (endTime - due).Ticks() / Milliseconds(step).Ticks());
    const bool sizeChanges =
        _updateType == UpdateType::DayCappedSecondly || _updateType == UpdateType::TwoMostSignificant;
    if (sizeChanges && step > kSecond) {
      const TimeSpan change = step == kHour ? kDay : kHourSpan;
      count = std::min(count, (((endTime - due) - change).Ticks() - 1) / Milliseconds(step).Ticks() + 1);
    }
    due += Milliseconds(step * std::max<int64_t>(count, 1));
  }
  return due;
}

void UpdatingTimer::SkipToLatestInterval(DateTime limit, const SortedListeners& sortedActions) {
  // A timer that has stepped takes what is left at its latest due step: what is left now, cut to the unit, could be
  // one unit less, and would then skip every second step.
  const DateTime from = _nextUpdateTime == DateTime() || limit == endTime ? limit : LatestDueStep(limit);
  const TimeSpan left = endTime - from;
  IterateStep(StepMilliseconds(left), Rounded(left));
  RunInvokeAction(sortedActions);
}

void UpdatingTimer::InvokeAllIntervals(DateTime limit, const SortedListeners& sortedActions) {
  // The first step is the moment of Setup, not the zero date, which would replay every second since the year 1.
  if (_nextUpdateTime == DateTime()) _nextUpdateTime = setupTime;
  while (_nextUpdateTime <= limit) {
    IterateStep(StepMilliseconds(endTime - _nextUpdateTime));
    RunInvokeAction(sortedActions);
  }
}

void UpdatingTimer::IterateStep(int64_t milliseconds, TimeSpan newTimeLeft) {
  timeLeftRounded = newTimeLeft;
  _nextUpdateTime = After(endTime - newTimeLeft, milliseconds);
}

void UpdatingTimer::IterateStep(int64_t milliseconds) {
  timeLeftRounded = endTime - _nextUpdateTime;
  _nextUpdateTime = After(_nextUpdateTime, milliseconds);
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

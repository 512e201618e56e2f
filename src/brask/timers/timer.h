#pragma once

/// A timer payload: an end instant on the device's local wall clock (not game time), started under its type on a
/// timer bus, which calls the followers of that type once the timer is due. A plain timer fires once, at its end.
/// Build one, `Setup` it once, then start it; it can be paused and unpaused, which moves its end by the paused time.
///
/// Interfaces that group timer types derive virtually from `ITimer`.

#include <functional>

#include "brask/events/bus.h"
#include "engine/base/time/date_time.h"
#include "engine/base/time/time_span.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

struct ITimer {
  virtual ~ITimer() = default;
  /// The end instant minus now; negative once past.
  virtual TimeSpan TimeLeftExact() const = 0;
};

class Timer : public virtual ITimer {
 public:
  using SortedListeners = Bus<Timer, ITimer>::SortedListeners;

  TimeSpan TimeLeftExact() const final;

  /// Once only: again throws std::logic_error.
  virtual void Setup(DateTime end);
  virtual bool IsReady() const;
  /// Calls the listeners, then completes.
  virtual void Invoke(const SortedListeners& sortedActions);

  /// A second pause, or an unpause without a pause, does nothing.
  void Pause();
  void Unpause();
  bool IsPaused() const { return _isPaused; }
  bool IsCompleted() const { return isCompleted; }

 protected:
  /// Calls each listener with this timer, in the order given, each call guarded.
  void RunInvokeAction(const SortedListeners& sortedActions) const;

  bool isCompleted = false;
  DateTime endTime;
  /// When `Setup` ran.
  DateTime setupTime;

 private:
  friend class TimerBus;

  std::function<void(const SortedListeners&)> InvokeAction;
  bool _isPaused = false;
  bool _setupCompleted = false;
  DateTime _pausedTime;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

#pragma once

/// What a routine can `co_await`, besides another routine, a routine's handle, a task and a tween.
/// A routine is stepped once a frame, so each of these is first tested in the frame after the one that awaits it.

#include <coroutine>
#include <functional>

namespace Glimmet {

class RoutineRun;

class Wait {
 public:
  enum class Phase { AfterUpdates, EndOfFrame };
  /// A time of one of the clocks, which the scheduler looks at without stepping through the routines that wait for it.
  struct Due {
    enum class Clock { None, Game, Real };

    /// For `Clock::None`, at once.
    bool IsReached() const;

    Clock clock = Clock::None;
    double time = 0;
  };

  /// An empty condition always holds.
  explicit Wait(std::function<bool()> condition, Phase phase = Phase::AfterUpdates)
      : condition(std::move(condition)), phase(phase) {}
  /// Until that time, after the frame's updates.
  explicit Wait(Due due) : phase(Phase::AfterUpdates), due(due) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Suspend(*waiter.promise().run, waiter);
  }
  void await_resume() const {}

 private:
  void Suspend(RoutineRun& run, std::coroutine_handle<> waiter);

  std::function<bool()> condition;
  Phase phase;
  Due due;
};

Wait NextFrame();
/// After this frame has been drawn; from there, after the next one.
Wait EndOfFrame();
/// In scaled time.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);

}  // namespace Glimmet

/*
 * Makes the waits that a routine can await: each factory fills in a condition or an absolute due
 * time, and suspension passes these and the phase to the routine's run.
 */
#include "engine/routine/wait.h"

#include "engine/routine/routine_run.h"
#include "engine/scene/time.h"

namespace Glimmet {

[[gnu::hot]] bool Wait::Due::IsReached() const {
  switch (clock) {
    case Clock::None:
      return true;
    case Clock::Game:
      return Time::HasReached(time);
    case Clock::Real:
      return Time::RealSinceStartup() >= time - Time::kRounding;
  }
  return true;
}

void Wait::Suspend(RoutineRun& run, std::coroutine_handle<> waiter) {
  run.SuspendAt(waiter, std::move(condition), phase, due);
}

Wait NextFrame() {
  return Wait(nullptr);
}

Wait EndOfFrame() {
  return Wait(nullptr, Wait::Phase::EndOfFrame);
}

Wait WaitSeconds(float seconds) {
  // The deadline is fixed here, not at the await: 2 seconds asked for at 10.5 are due at 12.5.
  return Wait(Wait::Due{.clock = Wait::Due::Clock::Game, .time = Time::Elapsed() + seconds});
}

Wait WaitRealSeconds(float seconds) {
  return Wait(Wait::Due{.clock = Wait::Due::Clock::Real, .time = Time::RealSinceStartup() + seconds});
}

Wait WaitUntil(std::function<bool()> condition) {
  return Wait(std::move(condition));
}

}  // namespace Glimmet

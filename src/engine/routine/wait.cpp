#include "engine/routine/wait.h"

#include "engine/routine/routine_run.h"
#include "engine/scene/time.h"

namespace Glimmet {

void Wait::Suspend(RoutineRun& run, std::coroutine_handle<> waiter) {
  run.SuspendAt(waiter, std::move(condition), phase);
}

Wait NextFrame() {
  return Wait({});
}

Wait EndOfFrame() {
  return Wait({}, Wait::Phase::EndOfFrame);
}

Wait WaitSeconds(float seconds) {
  return Wait([due = Time::Elapsed() + seconds] { return Time::HasReached(due); });
}

Wait WaitRealSeconds(float seconds) {
  return Wait([due = Time::RealSinceStartup() + seconds] { return Time::RealSinceStartup() >= due - Time::kRounding; });
}

Wait WaitUntil(std::function<bool()> condition) {
  return Wait(std::move(condition));
}

}  // namespace Glimmet

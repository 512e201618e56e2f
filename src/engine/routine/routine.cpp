/*
 * Reaches a started routine through a weak pointer, so a handle never keeps the run alive and
 * finds nothing once it is freed.
 */
#include "engine/routine/routine.h"

#include "engine/routine/routine_run.h"

namespace Glimmet {

bool RoutineHandle::IsRunning() const {
  const auto target = run.lock();
  return target && target->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto target = run.lock()) target->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Glimmet

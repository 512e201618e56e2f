/*
 * Carries one coroutine from wait to wait. SuspendAt records the waiter with its condition, phase
 * and due time; StepIfDue tests them, and Step resumes the waiter. An exception from either the
 * condition or the coroutine reaches Fail, which stops the run.
 */
#include "engine/routine/routine_run.h"

#include "engine/base/engine_log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Glimmet {

RoutineRun::RoutineRun(std::coroutine_handle<> root, const std::exception_ptr* failure, Component* owner)
    : root(root),
      current(root),
      failure(failure),
      owner(owner),
      ownerGeneration(owner ? owner->routineGeneration : 0) {}

bool RoutineRun::IsRunning() const {
  if (stopped || root.done() || owner.IsExpired()) return false;
  // A changed generation on the owner ends the routines started before the change without visiting
  // them.
  return !owner || owner->routineGeneration == ownerGeneration;
}

void RoutineRun::Stop() {
  stopped = true;
  RoutineScheduler::Get().NoteEnding();
}

void RoutineRun::SuspendAt(std::coroutine_handle<> waiter, std::function<bool()> waitCondition, Wait::Phase waitPhase,
                           Wait::Due waitDue) {
  current = waiter;
  condition = std::move(waitCondition);
  phase = waitPhase;
  due = waitDue;
  suspendedInFrame = Time::FrameCount();
  RoutineScheduler::Get().NoteWait(phase, due);
}

void RoutineRun::StepIfDue(Wait::Phase now) {
  if (phase != now || !IsRunning()) return;
  // A wait begun in frame 7 is first tested after the updates of frame 8.
  if (now == Wait::Phase::AfterUpdates && suspendedInFrame == Time::FrameCount()) return;
  if (!due.IsReached()) return;
  try {
    if (condition && !condition()) return;
  } catch (const std::exception& exception) {
    Fail(exception);
  }
  // False after Fail, or when the condition itself stopped the routine.
  if (IsRunning()) Step();
}

void RoutineRun::Step() {
  RoutineScheduler::Get().NoteEnding();
  current.resume();
  // An adopted task has no failure pointer: its promise passes exceptions to its TaskSource.
  if (!failure || !*failure) return;
  try {
    std::rethrow_exception(*failure);
  } catch (const std::exception& exception) {
    Fail(exception);
  }
}

void RoutineRun::Fail(const std::exception& exception) {
  Stop();
  if (const auto* fatal = dynamic_cast<const FatalError*>(&exception)) throw *fatal;
  EngineLog::Exception(exception, owner ? "a routine of " + owner->GetNode().Path() : "a routine");
}

}  // namespace Glimmet

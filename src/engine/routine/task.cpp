/*
 * Moves a task's state once from Running to its outcome, then calls what waited for it. Fail sorts
 * an exception into Cancelled or Faulted and keeps it for ThrowUnlessSucceeded. No lock guards the
 * state, so it has to stay on the main thread.
 */
#include "engine/routine/task.h"

#include <utility>

#include "engine/base/engine_log.h"
#include "engine/routine/tasks.h"

namespace Glimmet {

void Detail::TaskState::Finish(TaskStatus outcome) {
  if (status != TaskStatus::Running) return;
  status = outcome;
  // The status is already set, so a continuation added during these calls runs at once instead of
  // joining the list.
  for (const Callback& continuation : std::exchange(continuations, {})) Guarded("a task's continuation", continuation);
}

void Detail::TaskState::Fail(std::exception_ptr exception) {
  if (status != TaskStatus::Running) return;
  TaskStatus outcome = TaskStatus::Faulted;
  try {
    // Rethrown to sort it by type; the special cases must be caught before std::exception.
    std::rethrow_exception(exception);
  } catch (const TaskCancelled&) {
    outcome = TaskStatus::Cancelled;
  } catch (const FatalError& fatal) {
    error = fatal.what();
    // Nobody may ever ask for the result, and throwing from here would tear a task's coroutine.
    Tasks::Post([exception] { std::rethrow_exception(exception); });
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  failure = std::move(exception);
  Finish(outcome);
}

void Detail::TaskState::WhenDone(Callback continuation) {
  if (status == TaskStatus::Running) {
    continuations.push_back(std::move(continuation));
  } else {
    continuation();
  }
}

void Detail::TaskState::ThrowUnlessSucceeded() const {
  if (status == TaskStatus::Running) throw std::logic_error("The task has not ended yet");
  if (status == TaskStatus::Cancelled) throw TaskCancelled();
  if (status == TaskStatus::Faulted) std::rethrow_exception(failure);
}

void AnyTask::Cancel() const {
  // The copy keeps the state alive should a continuation drop the last handle.
  if (state) std::shared_ptr(state)->Finish(TaskStatus::Cancelled);
}

AnyTask::Awaiter AnyTask::operator co_await() const {
  // An ended task does not suspend the caller at all.
  return {WaitUntil([task = *this] { return task.IsDone(); }), IsDone()};
}

}  // namespace Glimmet

#pragma once

/// Work that ends later as a success, a fault or a cancellation. A `Task` is a shared handle for the main thread.
///
/// There are three ways to make one: `Tasks::Run` (on a worker thread), a `TaskSource` (ended by hand), and a
/// coroutine that returns `Task<T>`, which starts at once, is stepped like a routine, and has no owner.
/// `co_await task` goes on once the task is done, at once if it is already, and never throws: ask the task how it
/// ended, or call `Result`, which throws for anything but a success. A `FatalError` that ends a task also ends the
/// program, in the next frame.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/listener.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"

namespace Glimmet {

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

/// Thrown by a task's work to end it as cancelled, and by `Result` of a cancelled task.
class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

namespace Detail {

struct TaskState {
  /// The first outcome holds.
  void Finish(TaskStatus outcome);
  void Fail(std::exception_ptr exception);
  void WhenDone(Callback continuation);
  void ThrowUnlessSucceeded() const;

  TaskStatus status = TaskStatus::Running;
  std::exception_ptr failure;
  std::string error;
  std::vector<Callback> continuations;
};

template <class T>
struct TypedTaskState : TaskState {
  std::optional<T> result;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskPromise;

}  // namespace Detail

/// What all tasks share, whatever their result. A default-made one counts as cancelled.
class AnyTask {
 public:
  struct Awaiter : Wait {
    bool await_ready() const { return isDone; }
    bool isDone;
  };

  AnyTask() = default;

  TaskStatus Status() const { return state ? state->status : TaskStatus::Cancelled; }
  bool IsDone() const { return Status() != TaskStatus::Running; }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
  /// The message of the exception that ended it.
  std::string Error() const { return state ? state->error : std::string(); }

  /// Ends a running task as cancelled. Work that has begun runs on, and its result is dropped.
  void Cancel() const;

  Awaiter operator co_await() const;

 protected:
  explicit AnyTask(std::shared_ptr<Detail::TaskState> state) : state(std::move(state)) {}

  std::shared_ptr<Detail::TaskState> state;
};

template <class T = void>
class Task : public AnyTask {
 public:
  using promise_type = Detail::TaskPromise<T>;

  Task() = default;

  /// Throws what ended the task, unless it succeeded.
  Detail::TaskValue<T>& Result() const {
    if (!state) throw TaskCancelled();
    state->ThrowUnlessSucceeded();
    return *static_cast<State&>(*state).result;
  }

  /// Calls `continuation` on the main thread when the task ends, or now if it has.
  void Then(std::function<void(const Task&)> continuation) const {
    if (!state) return continuation(*this);
    state->WhenDone(
        [weak = std::weak_ptr(state), continuation = std::move(continuation)] { continuation(Task(weak.lock())); });
  }
  /// The same, unless `owner` has been destroyed by then.
  void Then(Ref<Object> owner, std::function<void(const Task&)> continuation) const {
    Then([owner = std::move(owner), continuation = std::move(continuation)](const Task& task) {
      if (owner) continuation(task);
    });
  }

 private:
  template <class U>
  friend class TaskSource;
  using State = Detail::TypedTaskState<Detail::TaskValue<T>>;

  explicit Task(std::shared_ptr<Detail::TaskState> state) : AnyTask(std::move(state)) {}
};

/// The producer's end of a task. Another thread may hold a copy, but ends the task through `Tasks::Post`.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state); }

  void Succeed(Detail::TaskValue<T> value = {}) const {
    if (state->status != TaskStatus::Running) return;
    state->result = std::move(value);
    std::shared_ptr(state)->Finish(TaskStatus::Succeeded);
  }
  void Fail(std::exception_ptr exception) const { std::shared_ptr(state)->Fail(std::move(exception)); }
  void Fail(const std::string& message) const { Fail(std::make_exception_ptr(std::runtime_error(message))); }

 private:
  std::shared_ptr<typename Task<T>::State> state = std::make_shared<typename Task<T>::State>();
};

namespace Detail {

template <class T>
struct TaskPromiseBase {
  Task<T> get_return_object() {
    run = &RoutineScheduler::Get().Adopt(
        std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)));
    return source.GetTask();
  }
  std::suspend_never initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void unhandled_exception() const { source.Fail(std::current_exception()); }

  RoutineRun* run = nullptr;
  TaskSource<T> source;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  // Not an aggregate, or the coroutine's arguments would be tried as its initialisers.
  TaskPromise() = default;
  void return_value(T value) const { this->source.Succeed(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  TaskPromise() = default;
  void return_void() const { source.Succeed(); }
};

}  // namespace Detail
}  // namespace Glimmet

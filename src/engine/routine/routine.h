#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routine/wait.h"

namespace Glimmet {

/// The return type of a coroutine that runs over several frames. It does nothing until it is given to
/// `Component::StartRoutine`, or awaited by another routine, of which it then is a part:
///
///     co_await Fade();                 // stops when this routine is stopped
///     co_await StartRoutine(Fade());   // goes on by itself when this routine is stopped
///
/// A routine outlives the call that made it: take parameters by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

 private:
  friend class RoutineScheduler;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Refers to a started routine. Everything is harmless on an empty handle, and after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

  /// Waits until the routine has ended or was stopped.
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace Glimmet

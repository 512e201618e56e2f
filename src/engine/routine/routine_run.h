#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/base/ref.h"
#include "engine/routine/wait.h"

namespace Glimmet {

class Component;

/// One started routine as the scheduler sees it: its outermost coroutine, where it is suspended, and what for.
class RoutineRun {
 public:
  /// Owns `root`. `failure`, when given, is where the coroutine leaves an exception that ended it.
  RoutineRun(std::coroutine_handle<> root, const std::exception_ptr* failure, Component* owner);
  RoutineRun(const RoutineRun&) = delete;
  RoutineRun& operator=(const RoutineRun&) = delete;
  ~RoutineRun() { root.destroy(); }

  bool IsRunning() const;
  void Stop();

  void SuspendAt(std::coroutine_handle<> waiter, std::function<bool()> waitCondition, Wait::Phase waitPhase,
                 Wait::Due waitDue);
  /// Runs to the next wait if the present one belongs to `now` and is over.
  void StepIfDue(Wait::Phase now);
  void Step();

  Wait::Phase WaitPhase() const { return phase; }
  const Wait::Due& WaitDue() const { return due; }

 private:
  void Fail(const std::exception& exception);

  std::coroutine_handle<> root;
  std::coroutine_handle<> current;
  const std::exception_ptr* failure;
  Ref<Component> owner;
  int ownerGeneration;
  std::function<bool()> condition;
  Wait::Phase phase = Wait::Phase::AfterUpdates;
  Wait::Due due;
  int64_t suspendedInFrame = 0;
  bool stopped = false;
};

}  // namespace Glimmet

#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace Glimmet {

class Component;

/// Steps all routines, in the order in which they were started.
class RoutineScheduler {
 public:
  static RoutineScheduler& Get();

  /// Runs the first step now. Without an owner the routine lasts until it ends or the application does.
  RoutineHandle Start(Routine routine, Component* owner);
  /// Takes over the coroutine of a task, which is about to run its first step.
  RoutineRun& Adopt(std::coroutine_handle<> coroutine);

  void Step(Wait::Phase phase);
  /// Frees the routines that are over. None may be executing.
  void ReleaseEnded();
  void ReleaseAll();

 private:
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace Glimmet

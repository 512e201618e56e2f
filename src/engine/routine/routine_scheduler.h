#pragma once

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace Glimmet {

class Component;

/// Steps all routines, in the order in which they were started. A frame in which every routine waits for a time that
/// has not come yet does not look at any of them.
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

  /// A routine has begun to wait.
  void NoteWait(Wait::Phase phase, const Wait::Due& due);
  /// A routine may have ended: it was stepped or stopped, or its owner's routines were.
  void NoteEnding() { mayHaveEnded = true; }

 private:
  /// What the routines that wait in one phase wait for: something that has to be looked at in every frame, or else
  /// the earliest time of each clock.
  struct Watch {
    void Add(const Wait::Due& due);
    bool IsDue() const;

    bool eachFrame = true;
    double game = std::numeric_limits<double>::infinity();
    double real = std::numeric_limits<double>::infinity();
  };

  Watch& WatchOf(Wait::Phase phase) { return watches[static_cast<size_t>(phase)]; }

  std::vector<std::shared_ptr<RoutineRun>> runs;
  std::array<Watch, 2> watches;
  bool mayHaveEnded = false;
};

}  // namespace Glimmet

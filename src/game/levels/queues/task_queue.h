#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Work that a component puts off to its next routine step, so that it never runs inside the handler that asked for it.
/// The runners are routines of the owner, and are stopped with its others.
class TaskQueue {
 public:
  explicit TaskQueue(Component& owner) : owner(owner) {}
  TaskQueue(const TaskQueue&) = delete;
  TaskQueue& operator=(const TaskQueue&) = delete;

  void Enqueue(Callback task);
  /// A task that a runner has taken already still runs.
  void Clear() { tasks.clear(); }

 private:
  Routine RunTasks();

  Component& owner;
  std::deque<Callback> tasks;
};

}  // namespace Glimmet::Pexo

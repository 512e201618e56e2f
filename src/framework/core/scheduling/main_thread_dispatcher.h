#pragma once

#include "engine/base/listener.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"

namespace Glimmet::Vorn::Ostrel::Tools::Misc::Internal {

/// The framework's one hand-off from other threads. Any thread may enqueue; the main thread runs the queue in the
/// next frame (an action that it enqueues itself before the host's turn, in this one) with its lock held, so what a
/// running action enqueues runs in the same frame.
class MainThreadDispatcher {
 public:
  static void Init();

  static void Enqueue(Listener<> action);
  /// The routine is started on the `CoroutineManager`.
  static void Enqueue(Routine routine);

  /// The task gives true once `action` has run, or faults with what it threw. Only the main thread may look at it.
  static Task<bool> EnqueueAsync(Callback action);
  /// The task ends as `task` does.
  static Task<bool> EnqueueAsync(Task<> task);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Misc::Internal

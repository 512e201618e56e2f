#include "framework/core/scheduling/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/fatal_error.h"
#include "engine/routine/tasks.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Misc::Internal {
namespace {

struct ExecutionQueue {
  // Recursive, because a running action may enqueue.
  std::recursive_mutex mutex;
  std::deque<Listener<>> actions;
  /// Lets a frame with nothing queued pass by without the lock.
  std::atomic<bool> hasActions = false;
  /// The thread that may wake the host itself; any other posts the wake to the next frame.
  std::thread::id mainThread;
};

Slot<ExecutionQueue> queue;

void OnUpdate() {
  if (!queue->hasActions) return;
  const std::scoped_lock lock(queue->mutex);
  while (!queue->actions.empty()) {
    Listener<> action = std::move(queue->actions.front());
    queue->actions.pop_front();
    SafeInvoke(std::move(action));
  }
  queue->hasActions = false;
}

/// Ends the task with true, or with what `action` throws.
void Settle(const TaskSource<bool>& source, const Callback& action) {
  try {
    action();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception&) {
    return source.Fail(std::current_exception());
  }
  source.Succeed(true);
}

}  // namespace

void MainThreadDispatcher::Init() {
  {
    const std::scoped_lock lock(queue->mutex);
    queue->mainThread = std::this_thread::get_id();
  }
  Core::BaseMonoManager::AddWaitingUpdateListener(Bind<&OnUpdate>());
}

void MainThreadDispatcher::Enqueue(Listener<> action) {
  bool isMainThread = false;
  {
    const std::scoped_lock lock(queue->mutex);
    queue->actions.push_back(std::move(action));
    if (queue->hasActions.exchange(true)) return;
    isMainThread = std::this_thread::get_id() == queue->mainThread;
  }
  if (isMainThread) return Core::BaseMonoManager::WakeUpdates();
  Tasks::Post(&Core::BaseMonoManager::WakeUpdates);
}

void MainThreadDispatcher::Enqueue(Routine routine) {
  Enqueue([held = std::make_shared<Routine>(std::move(routine))] {
    Core::Internal::CoroutineManager::Invoke(std::move(*held));
  });
}

Task<bool> MainThreadDispatcher::EnqueueAsync(Callback action) {
  const TaskSource<bool> source;
  Enqueue([source, action = std::move(action)] { Settle(source, action); });
  return source.GetTask();
}

Task<bool> MainThreadDispatcher::EnqueueAsync(Task<> task) {
  const TaskSource<bool> source;
  Enqueue([source, task = std::move(task)] {
    task.Then([source](const Task<>& ended) { Settle(source, [&] { ended.Result(); }); });
  });
  return source.GetTask();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Misc::Internal

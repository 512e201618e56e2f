/*
 * A task that enters an empty queue starts a runner, which waits a frame before each task and ends
 * when none is left.
 */
#include "game/levels/queues/task_queue.h"

namespace Glimmet::Pexo {

void TaskQueue::Enqueue(Callback task) {
  tasks.push_back(std::move(task));
  if (tasks.size() == 1) owner.StartRoutine(RunTasks());
}

Routine TaskQueue::RunTasks() {
  while (!tasks.empty()) {
    const Callback task = std::move(tasks.front());
    tasks.pop_front();
    co_await NextFrame();
    task();
  }
}

}  // namespace Glimmet::Pexo

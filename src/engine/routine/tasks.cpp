#include "engine/routine/tasks.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/routine/serial_thread.h"
#include "engine/routine/worker_pool.h"

namespace Glimmet {
namespace {

struct Mailbox {
  std::mutex mutex;
  std::vector<Callback> actions;
  /// Lets a frame with nothing posted pass by without the lock.
  std::atomic<bool> hasActions = false;
};

/// Work for the workers once the frame is over; only the main thread touches it.
struct AfterFrame {
  std::vector<Callback> work;
};

[[gnu::hot]] std::vector<Callback> TakePosted() {
  auto& mailbox = Static<Mailbox>();
  if (!mailbox.hasActions) return {};
  const std::scoped_lock lock(mailbox.mutex);
  mailbox.hasActions = false;
  return std::exchange(mailbox.actions, {});
}

}  // namespace

Task<> Tasks::Delay(float seconds) {
  co_await WaitRealSeconds(seconds);
}

Task<int> Tasks::FirstOf(AnyTask first, AnyTask second) {
  const auto oneIsDone = [&] { return first.IsDone() || second.IsDone(); };
  if (!oneIsDone()) co_await WaitUntil(oneIsDone);
  co_return first.IsDone() ? 0 : 1;
}

Task<> Tasks::FromCallback(const std::function<void(Callback)>& start) {
  const TaskSource<> source;
  start([source] { source.Succeed(); });
  return source.GetTask();
}

void Tasks::Post(Callback action) {
  auto& mailbox = Static<Mailbox>();
  const std::scoped_lock lock(mailbox.mutex);
  mailbox.actions.push_back(std::move(action));
  mailbox.hasActions = true;
}

void Tasks::RunAfterFrame(Callback work) {
  Static<AfterFrame>().work.push_back(std::move(work));
}

[[gnu::hot]] void Tasks::StartAfterFrame() {
  for (Callback& work : std::exchange(Static<AfterFrame>().work, {})) {
    Submit([work = std::move(work)]() -> Callback {
      work();
      return [] {};
    });
  }
}

[[gnu::hot]] void Tasks::RunPosted() {
  // Both lists are taken first, so that what their actions start waits for the next frame.
  const std::vector<Callback> posted = TakePosted();
  const std::vector<Callback> finished = Static<WorkerPool>().TakeFinished();
  for (const Callback& action : posted) Guarded("a posted action", action);
  for (const Callback& action : finished) Guarded("the end of a task", action);
}

void Tasks::WaitForWorkers() {
  // A serial thread's job may give the workers more to do, and a worker's job may post to a serial thread.
  do {
    Static<WorkerPool>().WaitUntilIdle();
  } while (SerialThread::WaitUntilAllIdle());
}

void Tasks::Shutdown() {
  Static<WorkerPool>().Shutdown();
  TakePosted();
  Static<AfterFrame>().work.clear();
}

void Tasks::Submit(std::function<Callback()> job) {
  Static<WorkerPool>().Submit(std::move(job));
}

}  // namespace Glimmet

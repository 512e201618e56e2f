/*
 * Runs jobs on worker threads and brings their sequels back to the main thread, each batch in
 * submission order. One mutex guards the entries and the queue: submitting fills both, a worker
 * takes from the queue and marks its entry finished, and taking erases the finished entries.
 */
#include "engine/routine/worker_pool.h"

#include <utility>

#include "engine/base/system/spare_threads.h"

namespace Glimmet {
namespace {

constexpr size_t kMostThreads = 3;

}  // namespace

void WorkerPool::Submit(Job job) {
  const std::scoped_lock lock(mutex);
  // Map entries keep their address while others come and go, so the queue can hold pointers to
  // them.
  queue.push_back(&entries.emplace(submitted++, Entry{std::move(job)}).first->second);
  if (++unfinished > threads.size() && threads.size() < kMostThreads)
    threads.push_back(SpareThreads::Start([this] { Work(); }));
  changed.notify_all();
}

[[gnu::hot]] std::vector<Callback> WorkerPool::TakeFinished() {
  if (finishedCount == 0) return {};
  // Declared before the lock and so destroyed after its release: what the jobs captured goes away
  // without the mutex held.
  std::vector<Job> spentJobs;
  std::vector<Callback> sequels;
  const std::scoped_lock lock(mutex);
  for (auto entry = entries.begin(); entry != entries.end();) {
    if (!entry->second.isFinished) {
      ++entry;
      continue;
    }
    spentJobs.push_back(std::move(entry->second.job));
    sequels.push_back(std::move(entry->second.sequel));
    entry = entries.erase(entry);
    --finishedCount;
  }
  return sequels;
}

void WorkerPool::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::Shutdown() {
  std::unique_lock lock(mutex);
  isStopping = true;
  changed.notify_all();
  lock.unlock();
  for (std::thread& thread : std::exchange(threads, {})) thread.join();
  isStopping = false;
  entries.clear();
  finishedCount = 0;
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isStopping || !queue.empty(); });
    // Stopping ends a worker only once the queue is empty, so queued jobs still run.
    if (queue.empty()) return;
    Entry& entry = *queue.front();
    queue.pop_front();
    lock.unlock();
    Callback sequel = entry.job();
    lock.lock();
    entry.sequel = std::move(sequel);
    entry.isFinished = true;
    ++finishedCount;
    --unfinished;
    changed.notify_all();
  }
}

}  // namespace Glimmet

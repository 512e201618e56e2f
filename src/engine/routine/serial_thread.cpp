/*
 * Feeds one thread from a locked queue and lets the main thread wait until the queue is drained.
 * Post appends a job and wakes Run, which executes jobs with the mutex released, so that a job may
 * itself post here. A registry of the live threads lets WaitUntilAllIdle visit each in turn.
 */
#include "engine/routine/serial_thread.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/system/spare_threads.h"
#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

/// Every serial thread that exists, of any run: a host waits for all of them.
struct Registry {
  std::mutex mutex;
  std::vector<SerialThread*> threads;
};

Registry& AllThreads() {
  static Registry registry;
  return registry;
}

}  // namespace

SerialThread::SerialThread(std::string name) : name(std::move(name)), thread(SpareThreads::Start([this] { Run(); })) {
  Registry& registry = AllThreads();
  const std::scoped_lock lock(registry.mutex);
  registry.threads.push_back(this);
}

SerialThread::~SerialThread() {
  {
    Registry& registry = AllThreads();
    const std::scoped_lock lock(registry.mutex);
    std::erase(registry.threads, this);
  }
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  changed.notify_all();
  thread.join();
}

void SerialThread::Post(Callback job) {
  {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
  }
  // Run and WaitUntilIdle sleep on the same condition variable, so waking just one could miss Run.
  changed.notify_all();
}

void SerialThread::PostAfter(float seconds, Callback job) {
  // The clock belongs to the main thread, and so does the wait.
  Tasks::Post([this, seconds, job = std::move(job)] {
    Tasks::Delay(seconds).Then([this, job](const Task<>& delay) {
      if (delay.Succeeded()) Post(job);
    });
  });
}

bool SerialThread::WaitUntilAllIdle() {
  // Threads are made and destroyed on the main thread, which is the one that waits here.
  std::vector<SerialThread*> threads;
  {
    Registry& registry = AllThreads();
    const std::scoped_lock lock(registry.mutex);
    threads = registry.threads;
  }
  bool ranAny = false;
  // The call stands before `||`, so each thread is waited for and its flag cleared even once
  // ranAny is true.
  for (SerialThread* serial : threads) ranAny = serial->WaitUntilIdle() || ranAny;
  return ranAny;
}

bool SerialThread::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return jobs.empty() && !isRunningJob; });
  return std::exchange(ranSinceLastWait, false);
}

void SerialThread::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isStopping || !jobs.empty(); });
    // Stopping alone does not end the loop: with two jobs queued, both still run before the queue
    // is found empty.
    if (jobs.empty()) return;
    Callback job = std::move(jobs.front());
    jobs.pop_front();
    isRunningJob = true;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& failure) {
      EngineLog::Error(name + " thread: a job failed: " + failure.what());
    }
    // Destroys the captures while the mutex is free, as their destructors may post here, and
    // before the thread counts as idle.
    job = nullptr;
    lock.lock();
    isRunningJob = false;
    ranSinceLastWait = true;
    changed.notify_all();
  }
}

}  // namespace Glimmet

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/listener.h"

namespace Glimmet {

/// The threads behind `Tasks::Run`, started as they are needed. All its methods are for the main thread.
class WorkerPool {
 public:
  /// Runs on a worker, and returns what is left to do on the main thread.
  using Job = std::function<Callback()>;

  ~WorkerPool() { Shutdown(); }

  void Submit(Job job);
  /// What the finished jobs returned, in the order of their submission, however the threads raced.
  std::vector<Callback> TakeFinished();
  void WaitUntilIdle();
  /// Lets the jobs finish, drops what they returned, and ends the threads.
  void Shutdown();

 private:
  struct Entry {
    Job job;
    Callback sequel;
    bool isFinished = false;
  };

  void Work();

  std::mutex mutex;
  std::condition_variable changed;
  /// Jobs stay here until they are taken, so that what they captured is destroyed on the main thread.
  std::map<uint64_t, Entry> entries;
  std::deque<Entry*> queue;
  std::vector<std::thread> threads;
  uint64_t submitted = 0;
  size_t unfinished = 0;
  /// Finished and not taken yet: a frame in which none has finished passes by without the lock.
  std::atomic<size_t> finishedCount = 0;
  bool isStopping = false;
};

}  // namespace Glimmet

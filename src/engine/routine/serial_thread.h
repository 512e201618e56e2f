#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/listener.h"

namespace Glimmet {

/// A thread of its own that runs jobs one after another, in the order they were posted: what an outside runtime's
/// UI or task thread is to the program. Any thread may post. A scripted host waits until every serial thread and the
/// workers are idle before it runs a frame (`Tasks::WaitForWorkers`), so that runs repeat exactly.
///
/// A job must not touch the scene or the store: it hands such work to the main thread with `Tasks::Post`.
class SerialThread {
 public:
  explicit SerialThread(std::string name);
  SerialThread(const SerialThread&) = delete;
  SerialThread& operator=(const SerialThread&) = delete;
  /// Runs what was posted, then ends the thread.
  ~SerialThread();

  void Post(Callback job);
  /// Posts `job` once `seconds` of the application's real time have passed. Any thread may call it.
  void PostAfter(float seconds, Callback job);

  const std::string& Name() const { return name; }

  /// Blocks until every serial thread has nothing left to run. True when one of them ran a job meanwhile.
  static bool WaitUntilAllIdle();

 private:
  void Run();
  /// True when it ran a job since the last call.
  bool WaitUntilIdle();

  std::string name;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Callback> jobs;
  bool isRunningJob = false;
  bool ranSinceLastWait = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace Glimmet

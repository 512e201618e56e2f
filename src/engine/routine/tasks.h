#pragma once

#include <type_traits>

#include "engine/routine/task.h"

namespace Glimmet {

/// Starts tasks, and carries work from other threads to the main one.
class Tasks {
 public:
  /// Runs `work` on a worker thread; its return value or its exception ends the task at the beginning of a later
  /// frame. The work must not touch the scene or the store.
  template <class Work>
  static Task<std::invoke_result_t<Work&>> Run(Work work);

  /// Succeeds after `seconds` of real time.
  static Task<> Delay(float seconds);
  /// Succeeds when one of the two is done, with 0 for the first and 1 for the second. The other runs on.
  static Task<int> FirstOf(AnyTask first, AnyTask second);

  /// Passes `start` a completion callback, and succeeds when that is called.
  static Task<> FromCallback(const std::function<void(Callback)>& start);

  /// Runs `action` on the main thread at the beginning of the next frame. Any thread may call it.
  static void Post(Callback action);
  /// Runs `work` on a worker once this frame is over, for work that holds what a frame needs while it runs, such as
  /// the allocator's locks or the pages of the heap: a frame that waits for the next one's due time leaves the main
  /// thread resting meanwhile. For the main thread.
  static void RunAfterFrame(Callback work);

  /// For the runtime: runs what was posted, and ends the tasks whose work is done.
  static void RunPosted();
  /// For the runtime, at the end of a frame: starts what was to run after it.
  static void StartAfterFrame();
  /// For a scripted host: blocks until the workers and every `SerialThread` are idle, so that runs repeat exactly.
  static void WaitForWorkers();
  /// For the runtime: lets the workers finish what they were given, and ends them.
  static void Shutdown();

 private:
  /// `job` runs on a worker and returns what to do on the main thread.
  static void Submit(std::function<Callback()> job);
};

template <class Work>
Task<std::invoke_result_t<Work&>> Tasks::Run(Work work) {
  using Result = std::invoke_result_t<Work&>;
  const TaskSource<Result> source;
  Submit([source, work = std::make_shared<Work>(std::move(work))]() -> Callback {
    try {
      if constexpr (std::is_void_v<Result>) {
        (*work)();
        return [source] { source.Succeed(); };
      } else {
        return [source, result = std::make_shared<Result>((*work)())] { source.Succeed(std::move(*result)); };
      }
    } catch (const std::exception&) {
      return [source, failure = std::current_exception()] { source.Fail(failure); };
    }
  });
  return source.GetTask();
}

}  // namespace Glimmet

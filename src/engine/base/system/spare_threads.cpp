#include "engine/base/system/spare_threads.h"

#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace Glimmet::SpareThreads {
namespace {

struct Spare {
  std::promise<std::function<void()>> work;
  std::thread thread;
};

/// Of the process, as the C library's hold is: the threads outlive every run of the engine.
struct Reserve {
  std::mutex mutex;
  std::vector<Spare> spares;

  ~Reserve() {
    // Given no work, a spare ends at once.
    for (Spare& spare : spares) {
      spare.work.set_value({});
      spare.thread.join();
    }
  }
};

Reserve reserve;

}  // namespace

void MakeAhead(int count) {
  const std::scoped_lock lock(reserve.mutex);
  while (std::ssize(reserve.spares) < count) {
    Spare& spare = reserve.spares.emplace_back();
    spare.thread = std::thread([given = spare.work.get_future()]() mutable {
      if (const std::function<void()> work = given.get()) work();
    });
  }
}

std::thread Start(std::function<void()> work) {
  const std::scoped_lock lock(reserve.mutex);
  if (reserve.spares.empty()) return std::thread(std::move(work));
  Spare spare = std::move(reserve.spares.back());
  reserve.spares.pop_back();
  spare.work.set_value(std::move(work));
  return std::move(spare.thread);
}

}  // namespace Glimmet::SpareThreads

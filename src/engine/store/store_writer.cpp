#include "engine/store/store_writer.h"

#include <chrono>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/system/files.h"
#include "engine/base/system/spare_threads.h"

namespace Glimmet {
namespace {

/// Leaves the commit itself room within the 250 ms that the store promises.
constexpr std::chrono::milliseconds kGatherTime(150);
/// Room for many commits of a game's progress, and little against any disk.
constexpr size_t kReserveBytes = 256 << 10;

}  // namespace

StoreWriter::StoreWriter(StoreFile file, std::filesystem::path reserve)
    : file(std::move(file)), reserve(std::move(reserve)), thread(SpareThreads::Start([this] { Run(); })) {}

StoreWriter::~StoreWriter() {
  Flush();
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  changed.notify_all();
  thread.join();
}

void StoreWriter::Submit(StoreChanges frame) {
  const std::scoped_lock lock(mutex);
  if (waiting.empty()) changed.notify_all();
  frame.merge(waiting);
  waiting = std::move(frame);
  ++submitted;
}

void StoreWriter::Hurry() {
  const std::scoped_lock lock(mutex);
  isUrgent = !waiting.empty();
  changed.notify_all();
}

bool StoreWriter::Flush() {
  std::unique_lock lock(mutex);
  if (committed == submitted) return true;
  // Counts as a frame, so that an attempt that has failed already is not taken for the answer.
  ++submitted;
  isUrgent = true;
  changed.notify_all();
  changed.wait(lock, [this] { return attempted == submitted; });
  return committed == submitted;
}

void StoreWriter::Run() {
  // A reserve that cannot be made, as on a disk that is full already, is simply not there.
  if (!Files::Exists(reserve) && !Files::Write(reserve, std::string(kReserveBytes, '\0'))) Files::Delete(reserve);
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isStopping || committed != submitted; });
    changed.wait_for(lock, kGatherTime, [this] { return isStopping || isUrgent; });
    if (isStopping) return;

    StoreChanges changes = std::exchange(waiting, {});
    const uint64_t frames = submitted;
    isUrgent = false;
    lock.unlock();
    const bool succeeded = Commit(changes);
    lock.lock();

    attempted = frames;
    if (succeeded) {
      committed = frames;
    } else {
      waiting.merge(changes);
    }
    changed.notify_all();
  }
}

bool StoreWriter::Commit(const StoreChanges& changes) {
  for (bool mayRetry = true;; mayRetry = false) {
    try {
      file.Commit(changes);
      isFailing = false;
      return true;
    } catch (const StoreFile::Error& error) {
      if (mayRetry && Files::Exists(reserve) && Files::Delete(reserve)) {
        EngineLog::Warning(fmt::format("The store gives up its reserve to be saved: {}", error.what()));
        continue;
      }
      if (!isFailing) EngineLog::Error(fmt::format("The store cannot be saved for now: {}", error.what()));
      isFailing = true;
      return false;
    }
  }
}

}  // namespace Glimmet

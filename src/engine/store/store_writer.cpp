#include "engine/store/store_writer.h"

#include <chrono>
#include <utility>

#include "engine/base/engine_log.h"

namespace Glimmet {
namespace {

/// Leaves the commit itself room within the 250 ms that the store promises.
constexpr std::chrono::milliseconds kGatherTime(150);

}  // namespace

StoreWriter::StoreWriter(StoreFile file) : file(std::move(file)), thread([this] { Run(); }) {}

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
  try {
    file.Commit(changes);
    isFailing = false;
  } catch (const StoreFile::Error& error) {
    if (!isFailing) EngineLog::Error(fmt::format("The store cannot be saved for now: {}", error.what()));
    isFailing = true;
  }
  return !isFailing;
}

}  // namespace Glimmet

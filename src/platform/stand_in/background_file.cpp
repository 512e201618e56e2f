/*
 * Gathers changes in memory under one lock and lets a worker write them to disk under another, so
 * a caller does not wait for the disk. The change that finds nothing waiting schedules the worker;
 * later ones join its batch, so "a", "b" and "c" appended before it starts become one write of
 * "abc".
 */
#include "platform/stand_in/background_file.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Platform {

struct BackgroundFile::Queue {
  struct Changes {
    std::string appended;
    // Optional, so that replacing the content with empty text still counts as a change.
    std::optional<std::string> replacement;

    bool IsEmpty() const { return appended.empty() && !replacement; }
  };

  /// True when nothing was waiting before, so that no worker is on its way yet.
  template <class Change>
  bool Add(Change change) {
    // `change` runs under this lock, which is not recursive, so it must not call Add again.
    const std::scoped_lock lock(waitingMutex);
    const bool wasEmpty = waiting.IsEmpty();
    change(waiting);
    return wasEmpty;
  }

  Changes TakeWaiting() {
    const std::scoped_lock lock(waitingMutex);
    return std::exchange(waiting, {});
  }

  bool AppendWithinCap(std::string_view text) const {
    const uint64_t size = Files::Size(path).value_or(0);
    // A file of 1048000 bytes still takes 576 more, but 577 would move it away first. An empty or
    // absent file is not moved, so an oversized batch is written whole. If the move fails, nothing
    // is appended.
    const bool isFull = size > 0 && size + text.size() > kMaxAppendedBytes;
    return (!isFull || Files::Move(path, path.string() + ".old")) && Files::Append(path, text);
  }

  void Write() {
    const std::scoped_lock lock(diskMutex);
    const Changes changes = TakeWaiting();
    // Appending empty text schedules a worker that finds nothing to do.
    if (changes.IsEmpty()) return;
    const bool written =
        changes.replacement ? Files::Write(path, *changes.replacement) : AppendWithinCap(changes.appended);
    if (!written) EngineLog::Warning("Could not write " + path.string());
  }

  Files::Path path;
  std::mutex waitingMutex;
  Changes waiting;
  /// Held from taking changes until they are written, which keeps two workers in order.
  std::mutex diskMutex;
};

BackgroundFile::BackgroundFile(Files::Path path) : queue(std::make_shared<Queue>()) {
  queue->path = std::move(path);
}

const Files::Path& BackgroundFile::Path() const {
  return queue->path;
}

void BackgroundFile::Append(std::string_view text) {
  if (queue->Add([&](Queue::Changes& waiting) { waiting.appended += text; })) ScheduleWrite();
}

void BackgroundFile::Replace(std::string content) {
  if (queue->Add([&](Queue::Changes& waiting) { waiting.replacement = std::move(content); })) ScheduleWrite();
}

void BackgroundFile::ScheduleWrite() const {
  // The task shares ownership of the queue, so waiting changes are still written after the
  // BackgroundFile is gone.
  Tasks::Run([queue = queue] { queue->Write(); });
}

}  // namespace Glimmet::Platform

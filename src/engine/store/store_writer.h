#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/store/store_file.h"

namespace Glimmet {

/// Commits whole frames of changes on a thread of its own, gathering those of a short while into one transaction.
/// Changes that could not be committed are kept and tried again. Destruction commits what is left.
///
/// Beside the database it keeps a reserve: a small file that a commit on a full disk gives up, to be tried once more
/// in the room that it leaves. The reserve is made again at the next start.
class StoreWriter {
 public:
  StoreWriter(StoreFile file, std::filesystem::path reserve);
  ~StoreWriter();

  void Submit(StoreChanges frame);
  /// Cuts the gathering short.
  void Hurry();
  /// Waits for one attempt to commit all that was submitted, and tells whether it worked.
  bool Flush();
  /// The last attempt failed. Any thread may ask.
  bool IsFailing() const { return isFailing; }

 private:
  void Run();
  bool Commit(const StoreChanges& changes);

  // The writing thread's own.
  StoreFile file;
  std::filesystem::path reserve;

  std::atomic<bool> isFailing = false;

  std::mutex mutex;
  std::condition_variable changed;
  StoreChanges waiting;
  /// Frames are counted as they are submitted.
  uint64_t submitted = 0;
  uint64_t attempted = 0;
  uint64_t committed = 0;
  bool isUrgent = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace Glimmet

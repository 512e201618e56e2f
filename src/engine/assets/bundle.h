#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/zip_archive.h"
#include "engine/routine/task.h"

namespace Glimmet {

/// A file of named entries, opened, read and given back off the main thread. An open bundle no longer needs its file.
class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  /// The task always succeeds: with null when the file is missing or unreadable (see ZipArchive).
  static Task<std::shared_ptr<Bundle>> Open(std::filesystem::path file);
  /// The same on the calling thread, which it blocks: for the rare load that cannot wait for a frame.
  static std::shared_ptr<Bundle> OpenAtOnce(const std::filesystem::path& file);
  /// Unloads every open bundle at once.
  static void UnloadAll();

  explicit Bundle(std::unique_ptr<ZipArchive> archive) : archive(std::move(archive)) {}

  /// An entry's bytes; nothing when it is missing or damaged, or the bundle has been unloaded.
  /// It blocks: for a worker that goes on to decode what it reads.
  std::optional<std::string> Read(std::string_view name, size_t maxBytes = ZipArchive::kMaxEntryBytes);

  /// Gives the memory back, as dropping the last pointer also does. What was loaded from it stays valid.
  Task<> Unload();

 private:
  void Close();

  std::mutex mutex;
  std::unique_ptr<ZipArchive> archive;
};

}  // namespace Glimmet

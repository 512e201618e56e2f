#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/system/files.h"

namespace Glimmet::Backend {

struct BucketFolders {
  /// Only ever read.
  Files::Path baked;
  /// What is uploaded; it hides a baked object of the same key. Without this folder, uploads are refused.
  Files::Path uploads;
};

/// The objects of the local bucket, kept as files named by their keys. No key leads out of the two folders.
/// Any thread may call it.
class Bucket {
 public:
  static constexpr size_t kMaxUploadBytes = 4 << 20;
  /// All uploads together; the oldest make room.
  static constexpr uint64_t kMaxUploadFolderBytes = 32 << 20;

  struct Object {
    std::string content;
    /// In UTC.
    DateTime lastModified;
  };

  explicit Bucket(BucketFolders folders) : folders(std::move(folders)) {}

  std::optional<Object> Get(const std::string& key) const;
  [[nodiscard]] bool Put(const std::string& key, std::string_view content);
  /// In ascending order.
  std::vector<std::string> Keys(const std::string& prefix) const;

 private:
  void MakeRoom(size_t bytes) const;

  BucketFolders folders;
  std::mutex uploadMutex;
};

}  // namespace Glimmet::Backend

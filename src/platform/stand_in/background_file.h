#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/system/files.h"

namespace Glimmet::Platform {

/// A file that the main thread changes without waiting for the disk. Changes land in order, at the latest when the
/// application ends. Use either `Append` or `Replace` on one file.
class BackgroundFile {
 public:
  /// An appended file that would outgrow this is renamed to end in ".old", and starts again.
  static constexpr uint64_t kMaxAppendedBytes = 1 << 20;

  explicit BackgroundFile(Files::Path path);

  const Files::Path& Path() const;
  void Append(std::string_view text);
  void Replace(std::string content);

 private:
  struct Queue;

  void ScheduleWrite() const;

  std::shared_ptr<Queue> queue;
};

}  // namespace Glimmet::Platform

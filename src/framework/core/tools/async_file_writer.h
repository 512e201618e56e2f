#pragma once

#include <filesystem>
#include <string>

#include "engine/routine/task.h"

namespace Glimmet::Vorn::Ostrel::Core::Tools {

/// Writes a file without holding up a frame.
class AsyncFileWriter {
 public:
  /// Replaces the file's content, off the main thread. The task faults on any failure; the folder must exist.
  static Task<> WriteAllBytesAsync(std::filesystem::path path, std::string bytes);
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Tools

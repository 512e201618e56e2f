#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/base/engine_log.h"
#include "engine/base/system/file_descriptor.h"

namespace Glimmet {

/// Writes "player.log". The log of the run before, or the earlier part of a very long one, is "player-previous.log".
class LogFile {
 public:
  explicit LogFile(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Starts an empty log; false, with errno set, when that is impossible.
  bool Begin();
  /// Unbuffered, so that the last lines survive a crash.
  void Write(const LogMessage& message);

 private:
  std::filesystem::path folder;
  FileDescriptor file;
  size_t size = 0;
};

}  // namespace Glimmet

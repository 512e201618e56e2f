#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/base/engine_log.h"
#include "engine/base/system/file_descriptor.h"

namespace Glimmet {

/// Writes "player.log". The log of the run before, or the earlier part of a very long one, is "player-previous.log".
///
/// A start that failed ends its log with the reason, or leaves it empty when the disk is full. The next run's log takes
/// the place of such a log instead of pushing it to "player-previous.log", which so keeps the last run that started.
class LogFile {
 public:
  explicit LogFile(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Starts an empty log; false, with errno set, when that is impossible.
  bool Begin();
  /// Unbuffered, so that the last lines survive a crash.
  void Write(const LogMessage& message);
  /// The last line of the log of a start that failed.
  void EndWithFailedStart(std::string_view reason);

 private:
  bool Open(bool keepsLastLog);

  std::filesystem::path folder;
  FileDescriptor file;
  size_t size = 0;
};

}  // namespace Glimmet

#pragma once

#include <string_view>

#include "engine/base/system/files.h"
#include "engine/routine/task.h"

namespace Glimmet::Pexo {

/// Copies and moves files without holding up the frame. A target appears whole or not at all, and any failure faults
/// the task.
class FileHelper {
 public:
  /// Without `overwrite`, a target that exists is a failure.
  static Task<> CopyAsync(Files::Path sourceFileName, Files::Path destFileName, bool overwrite = false);
  /// Never overwrites. Within one local volume the file has moved when the call returns.
  static Task<> MoveAsync(Files::Path sourceFilePath, Files::Path destFilePath);

  /// False when the volume cannot be determined.
  static bool HasNetworkDrive(const Files::Path& path);
  /// Whether the path names a share on another host.
  static bool IsUncPath(std::string_view path);
};

}  // namespace Glimmet::Pexo

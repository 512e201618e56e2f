#pragma once

#include <filesystem>

#include "bake/core/files.h"

namespace Glimmet::Bake {

/// An empty folder that goes away with its contents at the end of a test.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directories(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  static inline int count = 0;
  std::filesystem::path path =
      TemporaryName(std::filesystem::temp_directory_path() / ("glimmet-bake-" + std::to_string(count++)));
};

}  // namespace Glimmet::Bake

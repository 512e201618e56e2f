#pragma once

#include <cstddef>
#include <filesystem>

#include "support/temp_folder.h"

namespace Glimmet {

/// A disk of its own that is easily filled: a memory file system of that many bytes, mounted while this object
/// lives. Mounting takes the superuser, as in CI; elsewhere it stays unmounted and a test skips.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(size_t bytes);
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem();

  bool IsMounted() const { return isMounted; }
  const std::filesystem::path& Path() const { return folder.Path(); }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

  /// Takes up all room that is left, in a file of its own; `Empty` gives it back.
  void Fill();
  void Empty();

 private:
  TempFolder folder;
  bool isMounted = false;
  int fillings = 0;
};

}  // namespace Glimmet

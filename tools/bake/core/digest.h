#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Glimmet::Bake {

/// A fingerprint of everything that a job's outputs depend on. Order matters. Copy one to share a common start.
class Digest {
 public:
  Digest& Add(std::string_view bytes);

  /// Adds a source's name and bytes, but not its folder, so that checkouts in different places agree.
  Digest& AddFile(const std::filesystem::path& file);

  /// Adds every file below a folder.
  Digest& AddFolder(const std::filesystem::path& folder);

  /// Adds the path, size and date of a large installed file, such as a font, without reading it.
  Digest& AddSystemFile(const std::filesystem::path& file);

  const std::string& Hex() const { return hex; }

 private:
  std::string hex = std::string(64, '0');
};

}  // namespace Glimmet::Bake

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Glimmet::Bake {

/// A source that cannot be baked, or an output that cannot be written. Reads "FILE: REASON".
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace Glimmet::Bake

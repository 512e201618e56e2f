/*
 * Reads, writes and lists files for the bake, turning failed reads and writes into a BakeError
 * with the system's reason.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "bake/core/bake_error.h"

namespace Glimmet::Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BakeError(file, "cannot be read: " + std::generic_category().message(errno));
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, but its string is still the empty one wanted here.
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path temporary = TemporaryName(file);
  std::ofstream stream(temporary, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the check below.
  stream.close();
  if (!stream) {
    // Taken before the removal, which may change errno.
    const std::string reason = std::generic_category().message(errno);
    fs::remove(temporary);
    throw BakeError(file, "cannot be written: " + reason);
  }
  fs::rename(temporary, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // The iterator gives no fixed order, and digests built from this list depend on one.
  std::ranges::sort(files);
  return files;
}

fs::path TemporaryName(const fs::path& path) {
  // The thread id differs between threads of one process, where the process id would not.
  return fmt::format("{}.{}.tmp", path.string(), gettid());
}

}  // namespace Glimmet::Bake

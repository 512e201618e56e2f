/*
 * Keeps a running SHA-256 fingerprint in which each addition hashes the previous hex digits
 * together with the new bytes; the file and folder methods all end in Add.
 */
#include "bake/core/digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"

namespace Glimmet::Bake {

namespace fs = std::filesystem;

Digest& Digest::Add(std::string_view bytes) {
  // The previous digest has a fixed length, so the boundaries between additions count: "ab" then
  // "c" differs from "a" then "bc".
  const std::string chained = hex + std::string(bytes);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
  SHA256(reinterpret_cast<const unsigned char*>(chained.data()), chained.size(), hash.data());
  hex = fmt::format("{:02x}", fmt::join(hash, ""));
  return *this;
}

Digest& Digest::AddFile(const fs::path& file) {
  return Add(file.filename().string()).Add(ReadFile(file));
}

Digest& Digest::AddFolder(const fs::path& folder) {
  // ListFiles sorts, so the order on disk does not change the digest.
  for (const fs::path& file : ListFiles(folder)) Add(file.lexically_relative(folder).string()).Add(ReadFile(file));
  return *this;
}

Digest& Digest::AddSystemFile(const fs::path& file) {
  if (!fs::is_regular_file(file)) throw BakeError(file, "is not installed (see scripts/packages.txt)");
  return Add(fmt::format("{} {} {}", file.string(), fs::file_size(file),
                         fs::last_write_time(file).time_since_epoch().count()));
}

}  // namespace Glimmet::Bake

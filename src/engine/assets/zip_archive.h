#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace Glimmet {

/// Reads a zip file that came from outside, in memory. Every size and count is bounded before anything is allocated
/// for it, and every entry is checked against its checksum. One thread at a time may use it.
class ZipArchive {
 public:
  static constexpr size_t kMaxFileBytes = 64 << 20;
  static constexpr size_t kMaxEntries = 512;
  static constexpr size_t kMaxEntryBytes = 32 << 20;
  static constexpr size_t kMaxUnpackedBytes = 128 << 20;

  /// Null for anything but a zip file within the limits, whose entries all have different names.
  static std::unique_ptr<ZipArchive> Open(std::string bytes);

  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();

  /// Nothing for an entry that is missing, damaged or larger than `maxBytes`.
  std::optional<std::string> Read(std::string_view name, size_t maxBytes = kMaxEntryBytes);

 private:
  struct Entry {
    uint64_t index;
    uint64_t size;
  };

  explicit ZipArchive(std::string bytes) : bytes(std::move(bytes)) {}
  bool OpenArchive();
  bool ListEntries();

  std::string bytes;
  zip* archive = nullptr;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Glimmet

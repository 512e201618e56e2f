/*
 * Unpacks a zip file held in memory through libzip. Open builds the object, opens the archive over
 * its bytes and lists all entries into a map, and Read finds an entry there and unpacks it. If a
 * step of opening fails, the half-built object is dropped and its destructor frees what was
 * opened.
 */
#include "engine/assets/zip_archive.h"

#include <zip.h>

namespace Glimmet {

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string bytes) {
  if (bytes.empty() || bytes.size() > kMaxFileBytes) return nullptr;
  std::unique_ptr<ZipArchive> opened(new ZipArchive(std::move(bytes)));
  return opened->OpenArchive() && opened->ListEntries() ? std::move(opened) : nullptr;
}

ZipArchive::~ZipArchive() {
  // This runs before the members are destroyed, so the bytes that the archive reads from still
  // exist.
  if (archive) zip_discard(archive);
}

std::optional<std::string> ZipArchive::Read(std::string_view name, size_t maxBytes) {
  const auto found = entries.find(name);
  if (found == entries.end() || found->second.size > maxBytes) return std::nullopt;
  const Entry& entry = found->second;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;

  std::string content(entry.size, '\0');
  if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
  // Reaching the end verifies the checksum, and unmasks an entry that is longer than it claims.
  char beyond = 0;
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return content;
}

bool ZipArchive::OpenArchive() {
  // The 0 leaves the buffer with this object: libzip does not free it, so `bytes` must stay
  // unchanged for as long as the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  if (!source) return false;
  archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  // Only a successful open takes over the source; after a failure it still has to be freed here.
  if (!archive) zip_source_free(source);
  return archive != nullptr;
}

bool ZipArchive::ListEntries() {
  const auto count = static_cast<uint64_t>(zip_get_num_entries(archive, 0));
  if (count > kMaxEntries) return false;
  uint64_t unpacked = 0;
  for (uint64_t index = 0; index < count; ++index) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &status) != 0 || status.size > kMaxEntryBytes) return false;
    if (status.comp_method != ZIP_CM_STORE && status.comp_method != ZIP_CM_DEFLATE) return false;
    // A name that occurs twice refuses the whole file, since a lookup by name could not tell the
    // two entries apart.
    if (!entries.emplace(status.name, Entry{index, status.size}).second) return false;
    unpacked += status.size;
  }
  // Entries within their own limit can still be too much together: five of 32 MiB make 160 MiB,
  // above the 128 MiB allowed.
  return unpacked <= kMaxUnpackedBytes;
}

}  // namespace Glimmet

/*
 * Builds an archive in a temporary folder with libzip and returns its bytes.
 */
#include "support/zip_file.h"

#include <zip.h>

#include "engine/base/system/files.h"
#include "support/temp_folder.h"

namespace Glimmet {

std::string Zip(const ZipEntries& entries, ZipMethod method) {
  const TempFolder folder;
  const Files::Path file = folder / "made.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The source refers to the entry's bytes without owning them. They are read in zip_close,
    // until when the caller's map keeps them alive.
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, method == ZipMethod::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  zip_close(archive);
  return Files::Read(file).value();
}

}  // namespace Glimmet

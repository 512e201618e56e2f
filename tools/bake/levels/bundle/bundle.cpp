/*
 * Moves a puzzle between memory, a set of named files and a zip archive. EncodeBundle compresses
 * the pictures and writes a JSON manifest that names them; DecodeBundle follows those names back
 * to a puzzle and checks the manifest on the way. ReadBundleFolder gathers the same set of files
 * from disk, and ZipBundle packs it. JSON errors in reading become a BakeError that points at the
 * manifest.
 */
#include "bake/levels/bundle/bundle.h"

#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "bake/levels/bundle/checks.h"
#include "bake/levels/bundle/webp.h"
#include "game/levels/bundles/bundle_format.h"

namespace Glimmet::Bake {
namespace {

using Json = nlohmann::ordered_json;

using Pexo::BundleFormat::kFormat;
constexpr const char* kManifest = Pexo::BundleFormat::kManifestName;
constexpr const char* kPicture = "picture.webp";
/// Patches are as soft as the picture, so that sharpness gives none away.
constexpr float kQuality = 92;
/// 1 January 1980, the first day that a zip can name.
constexpr zip_uint16_t kDosDate = 1 << 5 | 1;

// Rounds to whole numbers, so a decoded puzzle may differ slightly from the one encoded.
Json ToJson(Point point) {
  return {std::lround(point.x), std::lround(point.y)};
}

Point ToPoint(const Json& pair) {
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

Json Describe(const Difference& difference, size_t index, const std::string& patch) {
  Json outline = Json::array();
  for (const Point corner : difference.outline) {
    // Neighbouring corners can round to the same point: (10.2, 5) and (10.4, 5) both become [10,
    // 5], which is kept once.
    if (outline.empty() || outline.back() != ToJson(corner)) outline.push_back(ToJson(corner));
  }
  return {{"index", index},
          {"patch", patch},
          {"place", ToJson(difference.place)},
          {"outline", outline},
          {"ring", {{"center", ToJson(difference.ringCenter)}, {"radius", std::lround(difference.ringRadius)}}}};
}

// Looks the name up among the bundle's files, not on disk; `source` serves only for the messages.
Picture PictureNamed(const Json& name, const BundleFiles& files, const std::filesystem::path& source) {
  const auto file = files.find(name.get<std::string>());
  if (file == files.end()) throw BakeError(source, fmt::format("the picture {} is missing", name.dump()));
  return DecodePicture(file->second, source / file->first);
}

// DecodeBundle must have checked the entry's index first, because the handler below reads it for
// the message and a missing one would throw there.
Difference ReadDifference(const Json& entry, const BundleFiles& files, const std::filesystem::path& source) try {
  Difference difference;
  difference.patch = PictureNamed(entry.at("patch"), files, source);
  difference.place = ToPoint(entry.at("place"));
  for (const Json& corner : entry.at("outline")) difference.outline.push_back(ToPoint(corner));
  difference.ringCenter = ToPoint(entry.at("ring").at("center"));
  difference.ringRadius = entry.at("ring").at("radius").get<double>();
  return difference;
} catch (const Json::exception& error) {
  throw BakeError(source / kManifest, fmt::format("difference {}: {}", entry.at("index").dump(), error.what()));
}

// Turns libzip's result codes into an exception, so that each call can be checked in one line.
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot write a zip archive");
}

// The archive refers to `bytes` without copying them, so they must stay alive and unchanged until
// zip_close has written them.
void AddToZip(zip_t* archive, const std::string& name, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
  // A successful add hands the source to the archive; after a failed one it still belongs to this
  // function.
  if (index < 0) zip_source_free(source);
  Require(index >= 0);
  // WebP pictures are compressed already, so only the manifest gains from deflating.
  Require(zip_set_file_compression(archive, index, name == kManifest ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0);
  Require(zip_file_set_dostime(archive, index, 0, kDosDate, 0) == 0);
}

}  // namespace

BundleFiles EncodeBundle(const Puzzle& puzzle, const std::vector<std::string>& tags) {
  BundleFiles files{{kPicture, EncodeWebp(puzzle.picture, kQuality)}};
  Json differences = Json::array();
  for (const Difference& difference : puzzle.differences) {
    // The size before the push is the index of the new entry, so the first patch is patch_0.webp
    // with index 0, and name and index agree.
    const std::string patch = fmt::format("patch_{}.webp", differences.size());
    files[patch] = EncodeWebp(difference.patch, kQuality);
    differences.push_back(Describe(difference, differences.size(), patch));
  }
  files[kManifest] =
      Json{{"format", kFormat}, {"tags", tags}, {"picture", kPicture}, {"differences", differences}}.dump();
  return files;
}

BundleFiles ReadBundleFolder(const std::filesystem::path& folder) try {
  BundleFiles files{{kManifest, ReadFile(folder / kManifest)}};
  const Json manifest = Json::parse(files[kManifest]);
  // Only names in the manifest are read, so other files in the folder stay out of the bundle.
  std::vector<std::string> names{manifest.at("picture").get<std::string>()};
  for (const Json& entry : manifest.at("differences")) names.push_back(entry.at("patch").get<std::string>());
  for (const std::string& name : names) {
    // A bundle is a flat set of names, and a slash would lead to another folder.
    if (name.find('/') != std::string::npos) throw BakeError(folder / kManifest, name + " must lie beside it");
    files[name] = ReadFile(folder / name);
  }
  return files;
} catch (const Json::exception& error) {
  throw BakeError(folder / kManifest, error.what());
}

Puzzle DecodeBundle(const BundleFiles& files, const std::filesystem::path& source) try {
  const Json manifest = Json::parse(files.at(kManifest));
  // Comes first, so that a manifest of another format is reported as such and not as a missing
  // field.
  if (manifest.at("format") != kFormat) throw BakeError(source, fmt::format("the format must be {}", kFormat));
  CheckTags(manifest.at("tags").get<std::vector<std::string>>(), source);
  Puzzle puzzle{PictureNamed(manifest.at("picture"), files, source), {}};
  for (const Json& entry : manifest.at("differences")) {
    // The index must equal the position in the list: the third entry has 2.
    if (const size_t index = puzzle.differences.size(); entry.at("index") != index) {
      throw BakeError(source, fmt::format("difference {0} must have the index {0}", index));
    }
    puzzle.differences.push_back(ReadDifference(entry, files, source));
  }
  return puzzle;
} catch (const Json::exception& error) {
  throw BakeError(source / kManifest, error.what());
}

std::string ZipBundle(const BundleFiles& files) {
  // Declared before the archive, so that it is destroyed after it.
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  Require(archive != nullptr);
  // The open archive owns one reference to the buffer and drops it on closing; this second one
  // keeps the buffer alive to be read below.
  zip_source_keep(buffer.get());
  for (const auto& [name, bytes] : files) AddToZip(archive.get(), name, bytes);
  Require(zip_close(archive.get()) == 0);
  // A successful close has already freed the archive, so the deleter must not discard it again.
  // After a failed close the archive still exists, and the deleter frees it.
  std::ignore = archive.release();

  zip_stat_t status;
  // The size is known only now that closing has written the archive, and the source must be opened
  // before it can be read.
  Require(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(status.size, '\0');
  // One read must deliver everything; a short count is treated as a failure.
  Require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  return bytes;
}

}  // namespace Glimmet::Bake

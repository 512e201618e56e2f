#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/levels/differences/difference_picker.h"

namespace Glimmet::Bake {

/// The files of a level bundle by name: `level.json` and the pictures that it names.
using BundleFiles = std::map<std::string, std::string>;

/// Compresses a puzzle's pictures and describes them.
BundleFiles EncodeBundle(const Puzzle& puzzle, const std::vector<std::string>& tags);

/// The `level.json` of a folder and the pictures that it names. Throws BakeError.
BundleFiles ReadBundleFolder(const std::filesystem::path& folder);

/// The puzzle as the game will see it. Throws a BakeError that names `source`.
Puzzle DecodeBundle(const BundleFiles& files, const std::filesystem::path& source);

/// The same files always give the same bytes.
std::string ZipBundle(const BundleFiles& files);

}  // namespace Glimmet::Bake

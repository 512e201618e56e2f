#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/levels/differences/difference_picker.h"

namespace Glimmet::Bake {

struct ListedLevel {
  std::string id;
  Challenge challenge;
};

/// The regular levels in the order of play; the first is the tutorial.
using LevelList = std::vector<ListedLevel>;

/// Reads lines of `ID DIFFERENCES`. Throws a BakeError that names the file and line.
LevelList ReadLevelList(const std::filesystem::path& file);

/// The list as the game reads it.
std::string ListDocument(const LevelList& list);

}  // namespace Glimmet::Bake

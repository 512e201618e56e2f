#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/levels/differences/difference_picker.h"

namespace Glimmet::Bake {

/// Refuses a level without tags, or with one that the game does not know. Throws a BakeError that names `source`.
void CheckTags(const std::vector<std::string>& tags, const std::filesystem::path& source);

/// Refuses a puzzle that would be unfair: a difference that is hard to see, that shows outside its outline or ring (a
/// seam or halo), or that overlaps another. Throws a BakeError that names `source` and the difference.
void CheckPuzzle(const Puzzle& puzzle, const std::filesystem::path& source);

/// Paints a difference's patch, which must lie inside the picture, over it.
void ApplyPatch(Picture& picture, const Difference& difference);

}  // namespace Glimmet::Bake

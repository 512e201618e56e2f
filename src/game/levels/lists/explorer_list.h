#pragma once

/// How the explorer list follows from the regular one. The outcome is the same on every device.

#include <span>
#include <string>
#include <vector>

#include "game/levels/model/level_list.h"

namespace Glimmet::Pexo {

/// Every regular level twice, first mirrored and then not, shuffled within each quarter of the list. An entry takes the
/// difference count of the regular entry whose position is its own position within its quarter.
LevelList CreateExplorerLevelList(const LevelList& regular);

/// Chunks of that percentage of the list, of at least one entry; a shorter tail joins the last one.
std::vector<std::span<const LevelInfo>> PartitionList(std::span<const LevelInfo> list, int percentage);

std::vector<std::string> Shuffle(std::vector<std::string> ids, int seed);

}  // namespace Glimmet::Pexo

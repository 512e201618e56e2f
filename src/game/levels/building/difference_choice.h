#pragma once

/// Which of a level's differences are played, and how the two copies come to show them.

#include <utility>
#include <vector>

#include "game/levels/building/base_prefab_holder.h"

namespace Glimmet::Pexo {

/// The positions of `differenceCount` differences, at least one and at most all. A regular level, which has the
/// `explorerLoop` 0, takes the first ones; each explorer loop draws its own.
std::vector<int> FindIndexes(int maxDifferenceCount, int differenceCount, int explorerLoop);

/// Shows the chosen patches on one copy only and destroys the other differences. Answers those of the original and of
/// the alternative copy, in the order of `indexes`.
std::pair<BasePrefabHolder::Differences, BasePrefabHolder::Differences> PlaceDifferences(
    Level& originalLevel, Level& alternativeLevel, const std::vector<int>& indexes, bool showOnAlternative);

}  // namespace Glimmet::Pexo

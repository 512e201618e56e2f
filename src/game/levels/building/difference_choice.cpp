/*
 * Picks which of a level's differences are played and cuts both copies down to them. FindIndexes
 * gives positions in the uncut list, and PlaceDifferences applies the same positions to both
 * copies, so that entries at the same place of its two results belong together.
 */
#include "game/levels/building/difference_choice.h"

#include <algorithm>
#include <numeric>

#include "engine/base/subtractive_random.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {
namespace {

BasePrefabHolder::Differences KeepOnly(Level& level, const std::vector<int>& indexes, bool showPatches) {
  BasePrefabHolder::Differences chosen;
  for (const int position : indexes) {
    // Picked before anything is erased, as the positions hold only for the full list.
    chosen.push_back(level.differences.at(position));
    chosen.back()->GetRenderer().SetEnabled(showPatches);
  }
  for (const Ref<Difference>& difference : level.differences) {
    if (std::ranges::find(chosen, difference) == chosen.end()) difference->GetNode().DestroyNow();
  }
  // A reference to a destroyed difference reads as empty, which is how the destroyed ones are told
  // from the chosen.
  std::erase_if(level.differences, [](const Ref<Difference>& difference) { return !difference; });
  return chosen;
}

}  // namespace

std::vector<int> FindIndexes(int maxDifferenceCount, int differenceCount, int explorerLoop) {
  // With 10 differences, a request for 0 gives 1 and one for 15 gives 10.
  const int count = std::min(std::max(differenceCount, 1), maxDifferenceCount);
  std::vector<int> pool(maxDifferenceCount);
  std::iota(pool.begin(), pool.end(), 0);
  if (explorerLoop == 0) return {pool.begin(), pool.begin() + count};

  // Seeded with the loop alone, so the same loop over the same level draws the same differences
  // again.
  SubtractiveRandom random(explorerLoop);
  std::vector<int> indexes;
  while (std::ssize(indexes) < count) {
    const auto drawn = pool.begin() + random.Next(0, static_cast<int>(pool.size()));
    indexes.push_back(*drawn);
    // Taking the drawn position out of the pool keeps it from being drawn twice.
    pool.erase(drawn);
  }
  return indexes;
}

std::pair<BasePrefabHolder::Differences, BasePrefabHolder::Differences> PlaceDifferences(
    Level& originalLevel, Level& alternativeLevel, const std::vector<int>& indexes, bool showOnAlternative) {
  std::pair chosen(KeepOnly(originalLevel, indexes, !showOnAlternative),
                   KeepOnly(alternativeLevel, indexes, showOnAlternative));
  for (const Ref<Difference>& difference : chosen.second) {
    difference->isOriginal = false;
    difference->collider->SetLayer(Strings::Layers::hitboxAlternative);
  }
  return chosen;
}

}  // namespace Glimmet::Pexo

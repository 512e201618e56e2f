/*
 * Builds a list twice as long as the regular one by cutting it into chunks and shuffling the ids
 * within each, once per seed. The seeds are constants, so the same regular list leads to the same
 * order again.
 */
#include "game/levels/lists/explorer_list.h"

#include <algorithm>

#include "engine/base/subtractive_random.h"

namespace Glimmet::Pexo {
namespace {

constexpr int kChunkPercentage = 25;
constexpr int kMirroredPassSeed = 0;
constexpr int kPlainPassSeed = 1;

std::vector<std::string> IDsOf(std::span<const LevelInfo> entries) {
  std::vector<std::string> ids;
  for (const LevelInfo& entry : entries) ids.push_back(entry.levelID);
  return ids;
}

}  // namespace

LevelList CreateExplorerLevelList(const LevelList& regular) {
  LevelList explorer;
  for (const int seed : {kMirroredPassSeed, kPlainPassSeed}) {
    for (const std::span<const LevelInfo> chunk : PartitionList(regular.levels, kChunkPercentage)) {
      // Starts over for each chunk: with 8 levels in chunks of 2, the third chunk also takes the
      // counts of entries 0 and 1.
      auto lender = regular.levels.begin();
      for (std::string& id : Shuffle(IDsOf(chunk), seed)) {
        explorer.levels.push_back({.levelID = std::move(id),
                                   .differenceCount = (lender++)->differenceCount,
                                   .reverseImage = seed == kMirroredPassSeed});
      }
    }
  }
  return explorer;
}

std::vector<std::span<const LevelInfo>> PartitionList(std::span<const LevelInfo> list, int percentage) {
  if (percentage <= 0) return {list};
  // Rounds down, so 11 entries at 25 percent give a size of 2 and chunks of 2, 2, 2, 2 and 3. The
  // minimum of 1 keeps the loop below from running forever on short lists.
  const size_t size = std::max<size_t>(1, static_cast<size_t>(percentage / 100.0 * static_cast<double>(list.size())));
  std::vector<std::span<const LevelInfo>> chunks;
  for (; list.size() >= 2 * size; list = list.subspan(size)) chunks.push_back(list.first(size));
  chunks.push_back(list);
  return chunks;
}

std::vector<std::string> Shuffle(std::vector<std::string> ids, int seed) {
  SubtractiveRandom random(seed);
  // Settles the list from its end, with one draw per step. Another number or order of draws would
  // change the result for a given seed.
  for (int count = static_cast<int>(ids.size()); count > 1; --count) std::swap(ids[random.Next(count)], ids[count - 1]);
  return ids;
}

}  // namespace Glimmet::Pexo

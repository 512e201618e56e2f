#pragma once

/// The arithmetic of chests. A level count is the number of levels won, regular and explorer together.

#include <span>
#include <vector>

#include "game/core/config/config_records.h"
#include "game/core/data/user_data.h"

namespace Glimmet::Pexo {

/// Of intervals or amounts, which may together exceed an int.
int64_t Sum(std::span<const int> values);

/// The chest that is filling at some level count, or that opens at it.
struct ChestProgress {
  int current = 0;
  int target = 0;
  /// How many chests came before it.
  int index = 0;

  bool IsFull() const { return current == target; }
  bool operator==(const ChestProgress&) const = default;
};

/// Chests follow the intervals, and then the last few of them over and over.
ChestProgress ChestAt(const ChestInterval& schedule, int64_t levelCount);

/// The position in the list of amounts of the chest with that index: past the end, the last two alternate.
int RewardOrderOf(int chestIndex, int amountCount);

/// How a balance compares with all that a player has been given: `gifts` at the start, and `fromChests` since.
EconomySegment SegmentOf(int64_t balance, int64_t gifts, int64_t fromChests);

/// The hints that each of at most `mostShards` shards carries, the larger shares first.
std::vector<int> SplitIntoShards(int hintAmount, int mostShards);

}  // namespace Glimmet::Pexo

/*
 * Pure functions from numbers to numbers, with no state. ChestAt finds the chest for a level
 * count, and RewardOrderOf turns its index into a position in the amounts.
 */
#include "game/core/economy/chest_rules.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Glimmet::Pexo {
namespace {

constexpr int kLowBalance = 10;

/// `level` is at most the sum of the intervals.
ChestProgress Walk(std::span<const int> intervals, int64_t level, int64_t chestsBefore) {
  // The strict comparison keeps a full chest on its own interval: with 3 and 5, level 3 is 3 of 3,
  // and level 4 is 1 of 5.
  size_t position = 0;
  while (level > intervals[position]) level -= intervals[position++];
  return {static_cast<int>(level), intervals[position], static_cast<int>(chestsBefore + position)};
}

}  // namespace

int64_t Sum(std::span<const int> values) {
  return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// The loop needs at least one interval and a positive sum. With intervals 3, 5, 4 and a loop of 2,
// level 25 has `beyond` 12; the loop sums to 9, so this is level 4 of the second lap: 4 of 5, with
// 5 chests before it.
ChestProgress ChestAt(const ChestInterval& schedule, int64_t levelCount) {
  const std::span<const int> intervals = schedule.chestIntervals;
  const int64_t beyond = levelCount - Sum(intervals) - 1;
  if (beyond < 0) return Walk(intervals, levelCount, 0);
  const std::span<const int> loop = intervals.last(schedule.loopIntervalCount);
  return Walk(loop, beyond % Sum(loop) + 1, std::ssize(intervals) + beyond / Sum(loop) * std::ssize(loop));
}

// With 5 amounts, indexes 5, 6 and 7 give 3, 4 and 3.
int RewardOrderOf(int chestIndex, int amountCount) {
  if (chestIndex < amountCount) return std::max(chestIndex, 0);
  return amountCount - 2 + (chestIndex - amountCount) % 2;
}

// The order of the tests matters: a balance of 1 to 10 is `Low` whatever was expected. With gifts
// 30 and chests 20, 24 is `Middle`, 25 `MiddleHigh`, 50 `High` and 70 `Super`.
EconomySegment SegmentOf(int64_t balance, int64_t gifts, int64_t fromChests) {
  const int64_t expected = gifts + fromChests;
  if (balance == 0) return EconomySegment::Lowest;
  if (balance > 0 && balance <= kLowBalance) return EconomySegment::Low;
  if (2 * balance < expected) return EconomySegment::Middle;
  if (balance < expected) return EconomySegment::MiddleHigh;
  return balance < expected + fromChests ? EconomySegment::High : EconomySegment::Super;
}

// Zero or less gives an empty list, and 2 hints give two shards, so no shard is empty.
std::vector<int> SplitIntoShards(int hintAmount, int mostShards) {
  const int count = std::clamp(hintAmount, 0, mostShards);
  std::vector<int> shares(count);
  for (int shard = 0; shard < count; ++shard) shares[shard] = hintAmount / count + (shard < hintAmount % count ? 1 : 0);
  return shares;
}

}  // namespace Glimmet::Pexo

#include "game/core/economy/chest_rules.h"

#include <gmock/gmock.h>

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

TEST(Chests, FollowTheIntervalsAndThenTheirLoop) {
  const ChestInterval schedule{{3, 5, 7, 10, 12}, 2};
  std::vector<int> chestLevels;
  std::vector<int> rewardOrders;
  for (int level = 0; level <= 81; ++level) {
    const ChestProgress chest = ChestAt(schedule, level);
    if (!chest.IsFull()) continue;
    chestLevels.push_back(level);
    rewardOrders.push_back(RewardOrderOf(chest.index, 5));
  }
  EXPECT_THAT(chestLevels, ElementsAre(3, 8, 15, 25, 37, 47, 59, 69, 81));
  EXPECT_THAT(rewardOrders, ElementsAre(0, 1, 2, 3, 4, 3, 4, 3, 4));
  EXPECT_EQ(ChestAt(schedule, 38), (ChestProgress{1, 10, 5}));
  EXPECT_EQ(ChestAt(schedule, 48), (ChestProgress{1, 12, 6}));
}

TEST(Chests, TheSegmentComparesTheBalanceWithAllThatWasGiven) {
  using enum EconomySegment;
  const std::pair<int, EconomySegment> cases[] = {{0, Lowest},      {10, Low},  {-1, Middle}, {12, Middle},
                                                  {13, MiddleHigh}, {25, High}, {44, High},   {45, Super}};
  for (const auto& [balance, segment] : cases) EXPECT_EQ(SegmentOf(balance, 5, 20), segment) << balance;
}

TEST(Chests, APaymentIsSplitIntoAtMostThreeShards) {
  EXPECT_THAT(SplitIntoShards(2, 3), ElementsAre(1, 1));
  EXPECT_THAT(SplitIntoShards(10, 3), ElementsAre(4, 3, 3));
  EXPECT_THAT(SplitIntoShards(-1, 3), ElementsAre());
}

}  // namespace
}  // namespace Glimmet::Pexo

/*
 * Checks the chest schedule, the player's economy segment and the splitting of payments. The first
 * two tests and the last call plain functions with their inputs, while the segment test goes
 * through ChestEconomy, which reads game data, user data and the stored hint balance.
 */
#include "game/core/economy/chest_rules.h"

#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "game/core/config/game_data.h"
#include "game/core/economy/chest_economy.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

TEST(Chests, FollowTheIntervalsAndThenTheirLoop) {
  // The 2 makes the last two intervals repeat: 3, 8, 15, 25 and 37 come from the list, then 10 and
  // 12 alternate to give 47, 59, 69 and 81.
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
  // Level 38 is one step past the chest at 37, so it stands at 1 of 10 towards the chest with
  // index 5.
  EXPECT_EQ(ChestAt(schedule, 38), (ChestProgress{1, 10, 5}));
  EXPECT_EQ(ChestAt(schedule, 48), (ChestProgress{1, 12, 6}));
}

TEST(Chests, TheSegmentComparesTheBalanceWithAllThatWasGiven) {
  using enum EconomySegment;
  // Given are 5 + 20 = 25. Super starts at 45, which is 5 + 2 * 20, and a balance of -1 lands in
  // Middle rather than Lowest.
  const std::pair<int, EconomySegment> cases[] = {{0, Lowest},      {10, Low},  {-1, Middle}, {12, Middle},
                                                  {13, MiddleHigh}, {25, High}, {44, High},   {45, Super}};
  for (const auto& [balance, segment] : cases) EXPECT_EQ(SegmentOf(balance, 5, 20), segment) << balance;
}

TEST(Chests, TheSegmentIsRecomputedOnlyAtChestsPastTheScheduleAndAddedFromTheNextWin) {
  using enum EconomySegment;
  TestApp app;
  *GameData::PEXO_chest_interval = {{3, 5, 7, 10, 12}, 2};
  *GameData::PEXO_chest_hint_amounts = {{2, 3, 4, 5, 6}};
  *GameData::PEXO_economy_segment = {0, 2, 1, 0, 7, -1, -2};
  *GameData::PEXO_start_pack_hint_amount = 3;
  *GameData::PEXO_welcome_gift_hint_amount = 2;

  // The gifts and all chests of the schedule make 25; from the regular level 49 on the last chest's 6 is added once
  // more.
  struct Case {
    int regularLevel;
    int balance;
    EconomySegment segment;
  };
  // The order matters, because the segment carries over. Level 25 is a chest inside the schedule
  // and leaves None, 37 completes the schedule and sets a segment, and 38 has no chest, so a
  // balance of 0 changes nothing. At 59 the chests make 26, so Super starts at 5 + 2 * 26 = 57.
  for (const Case& win : {Case{25, 0, None}, Case{37, 13, MiddleHigh}, Case{38, 0, MiddleHigh}, Case{47, 25, High},
                          Case{59, 56, High}, Case{59, 57, Super}}) {
    SCOPED_TRACE(win.regularLevel);
    UserData::RegularLevel.Set(win.regularLevel);
    Store::SetInt("PEXO_Hint", win.balance);
    ChestEconomy::UpdateSegment();
    EXPECT_EQ(UserData::EconomySegment(), win.segment);
  }

  UserData::EconomySegment.Set(MiddleHigh);
  UserData::RegularLevel.Set(38);
  // Level 38 works towards index 5, whose reward order is 3, hence the fourth hint amount, 5. The
  // 7 added below is the segment's entry in PEXO_economy_segment.
  EXPECT_EQ(ChestEconomy::CurrentAmount(), 5);
  ChestEconomy::AdjustToSegment();
  EXPECT_EQ(ChestEconomy::CurrentAmount(), 5 + 7);
}

// The remainder goes to the first shards, no shard is empty, and a negative payment gives none.
TEST(Chests, APaymentIsSplitIntoAtMostThreeShards) {
  EXPECT_THAT(SplitIntoShards(2, 3), ElementsAre(1, 1));
  EXPECT_THAT(SplitIntoShards(10, 3), ElementsAre(4, 3, 3));
  EXPECT_THAT(SplitIntoShards(-1, 3), ElementsAre());
}

}  // namespace
}  // namespace Glimmet::Pexo

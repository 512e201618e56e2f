/*
 * Checks how many hints the gift, the chests and owed payments bring, and what the player can do
 * meanwhile. Most amounts are checked as kStartPack plus what was earned, so each sum shows its
 * sources. Hints are paid over a number of frames, and what has not been paid is kept in
 * IsThereOwe. Tests that need a debt write it there before they play on, and some step frame by
 * frame to stop in the middle of a payment.
 */
#include <gmock/gmock.h>

#include "drive/state.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "play/player.h"

namespace Glimmet {
namespace {

using Pexo::UserData;

constexpr int kStartPack = 3;

TEST(Rewards, TheGiftComesAtLevelTwoAndTheFirstChestAtThree) {
  Player player = Player::AtLevel(2);
  player.Win().Do("until popup WelcomeGift").Press("Collect").Play();
  EXPECT_EQ(player.State().hints, kStartPack + 2);

  player.Win().Press("Claim").Do("until button RegularPlay");
  EXPECT_TRUE(player.Sees("3/3") && player.Sees("Level 3 completed") && player.Sees("Level 4"));
  EXPECT_EQ(player.State().hints, kStartPack + 2 + 2);
  EXPECT_EQ(UserData::IsThereOwe(), 0);
}

TEST(Rewards, APaymentThatIsCutShortLeavesTheRestOwed) {
  Player player = Player::AtLevel(8);
  player.Win().Press("Claim");
  while (player.State().hints == kStartPack) player.Do("step 1");
  player.Do("put PEXO_IsOweTutorialShown 1").Restart().Do("until button Owe");
  EXPECT_EQ(player.State().hints, kStartPack + 1);

  player.Press("Owe").Wait(1).Do("until button RegularPlay");
  EXPECT_EQ(player.State().hints, kStartPack + 3);
  EXPECT_FALSE(player.IsOffered("Owe"));
}

TEST(Rewards, ADoubledChestLeavesOlderDebtsAlone) {
  Player player = Player::AtLevel(3);
  player.Do("put PEXO_IsThereOwe 5").Win().Do("until button ClaimX2");
  Pexo::CanvasRewards::Get().ClaimX2Actions();
  player.Do("until button RegularPlay");
  // The chest's 2 hints are doubled to 4, while the 5 owed from before stay untouched.
  EXPECT_EQ(player.State().hints, kStartPack + 4);
  EXPECT_EQ(UserData::IsThereOwe(), 5);
}

TEST(Rewards, AnEmptyChestStillLetsThePlayerGoOn) {
  Player player = Player::AtLevel(3, {R"(backend.remote_config.PEXO_chest_hint_amounts={"hintAmounts":[0,0]})"});
  player.Win().Press("Claim").Play();
  EXPECT_EQ(player.State().hints, kStartPack);
}

TEST(Rewards, TheMenuCannotBeLeftWhileOwedHintsArePaid) {
  Player player;
  player.Do("step 1").Do("put PEXO_RegularLevel 2").Do("put PEXO_IsThereOwe 4").Do("put PEXO_IsOweTutorialShown 1");
  // The dim has been in and out once by the time that the owe button is pressed.
  player.Play().Win().Press("Claim").Press("ButtonHomeCircle").Press("Owe").Do("step 2");
  EXPECT_FALSE(player.IsOffered("RegularPlay"));
  player.Play();
  // Three sources add up to 9 here: the start pack of 3, the chest's 2 and the owed 4.
  EXPECT_EQ(player.State().hints, kStartPack + 2 + 4);
}

TEST(Rewards, OwedHintsShowOnTheirBadgeAndCountDownAsTheShardsFly) {
  Player player;
  player.Do("step 1").Do("put PEXO_RegularLevel 3").Do("put PEXO_IsThereOwe 10").Do("put PEXO_IsOweTutorialShown 1");
  player.Do("until button Owe");
  EXPECT_TRUE(player.Sees("10"));
  const int hints = player.State().hints;

  player.Press("Owe").Do("step 2");
  std::vector<std::string> counts;
  for (int frame = 0; !player.IsOffered("RegularPlay"); ++frame) {
    ASSERT_LT(frame, 1200);
    for (const Drive::LabelState& label : Drive::VisibleLabels()) {
      // The size is tested first, so that a label of just "x" is ruled out before its second
      // character is looked at.
      const bool isCount = label.text.size() > 1 && label.text[0] == 'x' && std::isdigit(label.text[1]);
      // Notes a count when it differs from the last one, so "x10" standing for many frames is
      // listed once.
      if (isCount && (counts.empty() || counts.back() != label.text)) counts.push_back(label.text);
    }
    player.Do("step 1");
  }
  EXPECT_THAT(counts, testing::ElementsAre("x10", "x6", "x3"));
  EXPECT_EQ(player.State().hints, hints + 10);
  EXPECT_EQ(UserData::IsThereOwe(), 0);
}

TEST(LevelEnd, OffersRateUsOnceAndIgnoresBackUntilThen) {
  Player player = Player::AtLevel(5);
  player.Win()
      .Do("key Escape")
      .Do("until popup RateUs")
      .Press("PopupClose")
      .Play()
      .Win()
      .Do("until button RegularPlay");
  // The popup was closed after level 5; two seconds after the next win it must not have come
  // again.
  EXPECT_EQ(player.Wait(2).State().popup, "None");
}

}  // namespace
}  // namespace Glimmet

#include <gtest/gtest.h>

#include "game/core/play/gameplay_manager.h"
#include "play/player.h"

namespace Glimmet {
namespace {

void Hold(Player& player, Vec2 point) {
  player.Touch(0, "down", point);
  player.Wait(0.8);
  player.Touch(0, "up", point);
  player.Wait(0.3);
}

void Drag(Player& player, Vec2 from, Vec2 to) {
  constexpr int kSteps = 20;
  for (int step = 0; step <= kSteps; ++step) {
    player.Touch(0, step == 0 ? "down" : "move", Lerp(from, to, static_cast<float>(step) / kSteps));
    player.Do("step 1");
  }
  player.Do("step 4");
  player.Touch(0, "up", to);
  player.Wait(0.5);
}

Player InAMirroredStage() {
  constexpr int kPastTheList = 61;
  Player player = Player::BeforeLevel(kPastTheList);
  player.Restart().Play();
  return player;
}

TEST(Taps, FindOnEitherCopyAndCostNothingOnAFoundDifference) {
  Player player = Player::AtLevel(4);
  const Drive::DifferenceState difference = player.NextDifference();
  player.Tap(difference.lower).Wait(1).Tap(difference.upper).Wait(1);
  EXPECT_EQ(player.FoundCount(), 1);
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Taps, MissOnADifferenceThatAFindHasErased) {
  Player player = Player::AtLevel(4, {"backend.remote_config.PEXO_circle_version=1"});
  const Drive::DifferenceState difference = player.NextDifference();
  player.Tap(difference.lower).Wait(1).Restart().Play().Tap(difference.upper).Wait(1);
  const Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  for (const bool copy : {true, false}) {
    const SpriteRenderer& patch = play.GetDifference(difference.index, copy)->GetRenderer();
    EXPECT_TRUE(patch.IsEnabled() && patch.GetColor().a == 1);
  }
  EXPECT_EQ(player.Lives(), 2);
}

TEST(Lives, SurviveARestartInTheMiddleOfALevel) {
  Player player = Player::AtLevel(4);
  player.Find(2).Miss().Restart().Play();
  EXPECT_EQ(player.Lives(), 2);
  EXPECT_EQ(player.FoundCount(), 2);
}

TEST(Lives, RunOutAndStartingOverBeginsAfresh) {
  Player player = Player::AtLevel(4);
  player.Find().Miss(3).Do("until popup Fail").Press("Restart").Do("until popup None").Do("until status Gameplay");
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 0);
  EXPECT_TRUE(player.State().panels.empty());
  player.Win();
}

TEST(Hints, CostOneAndMakeEveryOtherTapHarmless) {
  Player player = Player::AtLevel(4);
  const int hints = player.State().hints;
  player.Press("Hint").Wait(1);
  EXPECT_EQ(player.State().hints, hints - 1);
  EXPECT_FLOAT_EQ(player.State().zoom, 2);
  player.Tap(player.State().level->upper.Min() + Vec2(20)).Wait(0.5).Find().Wait(1);
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 1);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
}

TEST(Hints, BringTheDifferenceIntoViewOnAMirroredPicture) {
  Player player = InAMirroredStage();
  ASSERT_TRUE(Pexo::GameplayManager::Instance->IsLevelReverse());
  for (int hint = 1; hint <= 3; ++hint) {
    player.Press("Hint").Wait(1);
    EXPECT_TRUE(player.State().level->upper.Contains(player.NextDifference().upper));
    EXPECT_EQ(player.Find().Wait(1).FoundCount(), hint);
  }
}

TEST(Zoom, APinchSpringsBackToItsLimitsAndIsNoTap) {
  Player player = Player::AtLevel(4);
  const Vec2 center = player.State().level->lower.Center();
  player.Pinch(center, 20, 220);
  EXPECT_GT(player.State().zoom, 3);
  player.EndPinch(center, 220).Wait(0.5);
  EXPECT_FLOAT_EQ(player.State().zoom, 3);
  player.Press("FitToScreen").Wait(1);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
  EXPECT_FALSE(player.IsOffered("FitToScreen"));
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Zoom, AHoldZoomsInAndOutAndAPanMovesBothCopiesWithTheFinger) {
  for (const bool mirrored : {false, true}) {
    Player player = mirrored ? InAMirroredStage() : Player::AtLevel(4);
    const Vec2 center = player.State().level->upper.Center();
    Hold(player, center);
    EXPECT_FLOAT_EQ(player.State().zoom, 2);

    const Drive::DifferenceState before = player.NextDifference();
    Drag(player, center, center + Vec2(100, 0));
    const Drive::DifferenceState after = player.NextDifference();
    EXPECT_NEAR(after.upper.x - before.upper.x, 80, 10) << mirrored;
    EXPECT_NEAR(after.lower.x, after.upper.x, 1);

    Hold(player, center);
    EXPECT_FLOAT_EQ(player.State().zoom, 1);
    EXPECT_EQ(player.Lives(), 3);
  }
}

}  // namespace
}  // namespace Glimmet

#include <gtest/gtest.h>

#include "game/core/data/user_data.h"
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

TEST(Taps, AFingerPutDownAgainInTheNextFrameIsANewTouch) {
  Player player = Player::AtLevel(4);
  const Drive::DifferenceState difference = player.NextDifference();
  const Rect lower = player.State().level->lower;
  const Vec2 belowThePicture(lower.x + 40, lower.Max().y + 30);
  player.Touch(0, "down", belowThePicture).Wait(1).Touch(0, "up", belowThePicture).Do("step 1");
  player.Touch(0, "down", difference.upper).Do("step 1").Touch(0, "up", difference.upper).Wait(1);
  EXPECT_EQ(player.FoundCount(), 1);
}

TEST(Levels, AShowRightAfterAHideLeavesTheLevelInView) {
  Player player = Player::AtLevel(4);
  Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  play.HideActiveLevel();
  play.ShowActiveLevel();
  player.Wait(1);
  EXPECT_TRUE(player.State().level.has_value());
  EXPECT_TRUE(player.State().panels.empty());
  player.Win();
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

TEST(Hints, TheEditorsKeyShowsOneAndNoneIsLeftOnceAllAreFound) {
  Player player = Player::AtLevel(4, {"app.platform=Editor"});
  player.Do("key H").Wait(1);
  EXPECT_EQ(Pexo::UserData::RegularUsedHintCount(), 1);
  player.Find().Wait(1).Win();
  Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  play.ShowHint();
  EXPECT_FALSE(play.IsHintActive());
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

TEST(Zoom, APinchCutShortByAPauseMustBeginOnThePictureAgain) {
  Player player = Player::AtLevel(4);
  const Rect lower = player.State().level->lower;
  const Vec2 center = lower.Center();
  // One finger moves, which accepts the pinch without zooming yet.
  player.Touch(0, "down", center - Vec2(40, 0)).Touch(1, "down", center + Vec2(40, 0)).Do("step 1");
  player.Touch(0, "move", center - Vec2(50, 0)).Do("step 1").Do("pause").Do("resume").Do("step 1");
  ASSERT_FLOAT_EQ(player.State().zoom, 1);

  const Vec2 belowThePicture(lower.x + 80, lower.Max().y + 30);
  player.Pinch(belowThePicture, 20, 60);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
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

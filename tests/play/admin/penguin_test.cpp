/*
 * Checks the bot on the in-game bar, which plays levels by itself once switched on. Switching it
 * on waits for the picture to zoom out, remembers the ads setting and turns ads off; switching it
 * off or restarting the game puts that setting back. Most tests let simulated time run and then
 * read the user data and the bot's state. The last one needs no player and checks how a tap
 * position is chosen from a collider's corners.
 */
#include "admin/game/penguin.h"

#include <set>

#include <gmock/gmock.h>

#include "admin/game/admin_controller.h"
#include "admin/game/click_map.h"
#include "admin/game/in_game_bar.h"
#include "engine/physics/polygon_collider.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "play/player.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

// Looks the bot up at each call, so that no reference is held across a restart.
Penguin& Bot() {
  return *AdminController::Instance->InGameBar->bot;
}

TEST(Penguin, PlaysLevelsOnItsOwnUntilSwitchedOffAndLeavesTheAdsAsTheyWere) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  const int start = UserData::RegularLevel();
  player.Press("InGameBar.Bot").Wait(0.5);
  EXPECT_TRUE(Bot().IsAutoSkipping());
  EXPECT_TRUE(UserData::TurnOffAds());
  EXPECT_EQ(Bot().GetNode().Require<MascotAnimator>().State(), "Work");
  // Forty seconds must be enough for more than two levels, which shows that the bot goes on to the
  // next level by itself.
  player.Wait(40);
  EXPECT_GT(UserData::RegularLevel(), start + 2);
  player.Press("InGameBar.Bot").Wait(1);
  EXPECT_FALSE(Bot().IsAutoSkipping());
  EXPECT_FALSE(UserData::TurnOffAds());
  EXPECT_EQ(Bot().GetNode().Require<MascotAnimator>().State(), "Idle");
  const int stopped = UserData::RegularLevel();
  player.Wait(20);
  EXPECT_LE(UserData::RegularLevel(), stopped + 1) << "at most the level it was finishing";
}

TEST(Penguin, ARestartWhileItPlaysPutsTheAdsSwitchBack) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  player.Press("InGameBar.Bot").Wait(2);
  ASSERT_TRUE(UserData::TurnOffAds());
  player.Restart().Wait(3);
  EXPECT_FALSE(UserData::TurnOffAds());
  EXPECT_FALSE(Bot().IsAutoSkipping());
}

TEST(Penguin, PressesWhileItIsSwitchingOnAreIgnored) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  const Vec2 center = player.State().level->lower.Center();
  // Zooming in first keeps the switch-on pending, which opens the time window in which further
  // presses must be ignored.
  player.Pinch(center, 20, 220).EndPinch(center, 220).Wait(0.5);
  ASSERT_GT(player.State().zoom, 1);
  Bot().AutoSkipOnClick();
  ASSERT_TRUE(Bot().IsSwitching()) << "it waits for the picture to zoom out";
  Bot().AutoSkipOnClick();
  Bot().AutoSkipOnClick();
  player.Wait(1);
  EXPECT_TRUE(Bot().IsAutoSkipping());
  // One press must switch the bot off, since the two extra calls above left nothing queued.
  player.Press("InGameBar.Bot").Wait(0.5);
  EXPECT_FALSE(Bot().IsAutoSkipping());
  EXPECT_FALSE(UserData::TurnOffAds()) << "a second switch-on would have kept the bot's own setting as the old one";
}

TEST(Penguin, AsksForHintsOnlyAtNormalSpeedOrSlower) {
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    Player player = Player::AtLevel(3, {"app.version=1.2.3"});
    UserData::CurrentTimeScale.Set(scale);
    player.Press("InGameBar.Bot");
    bool hinted = false;
    (void)player.Host().StepUntil(
        [&] {
          hinted = hinted || (GameplayManager::Instance && GameplayManager::Instance->IsHintActive());
          // Never reports success, so the full 20 seconds run and a hint at any step is noticed.
          return false;
        },
        20);
    EXPECT_EQ(hinted, scale <= 1);
    player.Press("InGameBar.Bot");
  }
}

TEST(Penguin, TapsACornerOfTheShapeInWorldSpace) {
  TestApp app;
  Node& node = Node::Create("Difference");
  node.SetLocalPosition({10, -4, 3});
  node.SetLocalScale({2, -1, 1});
  const PolygonCollider& shape = node.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 2}});
  // Each corner is the position plus the scaled point: (1, 2) becomes (10 + 2·1, -4 - 1·2) = (12,
  // -6), and z stays 3.
  const std::vector<Vec3> corners{{10, -4, 3}, {12, -4, 3}, {12, -6, 3}};
  std::set<std::vector<float>> seen;
  // The corner is drawn at random. If the draws are even, 60 of them miss one of the three corners
  // less than once in a billion runs.
  for (int draw = 0; draw < 60; ++draw) {
    const Vec3 tap = CalculateClickPosition(shape);
    ASSERT_THAT(corners, testing::Contains(tap));
    seen.insert({tap.x, tap.y});
  }
  EXPECT_EQ(seen.size(), 3u) << "every corner is drawn";
  // A shape without points has no corner to choose and gives the zero vector.
  EXPECT_EQ(CalculateClickPosition(Node::Create("Empty").Add<PolygonCollider>()), Vec3(0));
}

}  // namespace
}  // namespace Glimmet::Pexo

#include "admin/game/penguin.h"

#include <gmock/gmock.h>

#include "admin/game/admin_controller.h"
#include "admin/game/in_game_bar.h"
#include "game/core/data/user_data.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

Penguin& Bot() {
  return *AdminController::Instance->InGameBar->bot;
}

TEST(Penguin, PlaysLevelsOnItsOwnUntilSwitchedOffAndLeavesTheAdsAsTheyWere) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  const int start = UserData::RegularLevel();
  player.Press("InGameBar.Bot").Wait(0.5);
  EXPECT_TRUE(Bot().IsAutoSkipping());
  EXPECT_TRUE(UserData::TurnOffAds());
  player.Wait(40);
  EXPECT_GT(UserData::RegularLevel(), start + 2);
  player.Press("InGameBar.Bot").Wait(1);
  EXPECT_FALSE(Bot().IsAutoSkipping());
  EXPECT_FALSE(UserData::TurnOffAds());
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

}  // namespace
}  // namespace Glimmet::Pexo

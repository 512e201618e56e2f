#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::Monetization::BottomArea;

// The game as it ships, with the mediation's own test ads: the adapter, the SDK's screens and the game's answers.

TEST(TestAds, AWonLevelShowsAFullScreenAdWhoseCloseGivesTheLevelEndBack) {
  Player player = Player::AtLevel(15);
  player.Win().Do("until button AdClose");
  EXPECT_FALSE(player.IsOffered("Claim"));
  player.Press("AdClose").Do("until button Claim");
  player.Press("Claim").Do("until button RegularPlay").Play();
  EXPECT_TRUE(BottomArea::IsActive());
  const Rect hint = Drive::FindButton("Hint").value().box;
  EXPECT_LE(hint.y + hint.height, static_cast<float>(Screen::Height()) * (1 - BottomArea::RelativeSafeHeight()));
}

TEST(TestAds, TheHintWithoutHintsPaysOnlyForARewardedAdWatchedToTheEnd) {
  Player player = Player::AtLevel(15, {"backend.remote_config.PEXO_start_pack_hint_amount=0"});
  ASSERT_EQ(player.State().hints, 0);

  player.Press("Hint").Do("until button AdClose").Press("AdClose").Wait(2);
  EXPECT_FALSE(GameplayManager::Instance->IsHintActive());
  EXPECT_EQ(UserData::RegularRewardedCount(), 0);
  EXPECT_TRUE(player.IsOffered("Hint"));
  EXPECT_TRUE(player.IsOffered("OpenSettings"));

  player.Press("Hint").Wait(10).Press("AdClose").Wait(3);
  EXPECT_TRUE(GameplayManager::Instance->IsHintActive());
  EXPECT_EQ(UserData::RegularRewardedCount(), 1);
  EXPECT_EQ(player.State().hints, 0);
  player.Find();
}

}  // namespace
}  // namespace Glimmet::Pexo

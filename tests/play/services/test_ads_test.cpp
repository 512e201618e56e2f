#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/services/sdk_manager.h"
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

TEST(TestAds, ThePlayButtonAsksForAFullScreenAdOnlyAtTheLevelEndAndOnlyWhenNoneCameSinceTheWin) {
  int requests = 0;
  const auto requestsDuring = [&requests](const std::function<void()>& steps) {
    const int before = requests;
    steps();
    return requests - before;
  };

  {
    // Below the level of the first full-screen ad, so that the win's request is refused.
    Player player = Player::AtLevel(4);
    SDKManager::Actions::OnInterstitialCallback.Add([&requests](AdAttemptResult) { ++requests; });
    player.Do("put PEXO_RateUsShown 1").Win().Wait(1);
    EXPECT_EQ(requestsDuring([&] { player.Play(); }), 1);
    player.Win().Press("ButtonHomeCircle").Do("until status MainMenu").Wait(1);
    EXPECT_EQ(requestsDuring([&] { player.Play(); }), 0);
  }
  Player player = Player::AtLevel(16);
  SDKManager::Actions::OnInterstitialCallback.Add([&requests](AdAttemptResult) { ++requests; });
  player.Do("put PEXO_RateUsShown 1").Win().Press("AdClose").Do("until popup NoAds").Press("PopupClose").Wait(1);
  EXPECT_EQ(requestsDuring([&] { player.Play(); }), 0);
}

TEST(TestAds, TheHintWithoutHintsPaysOnlyForARewardedAdWatchedToTheEnd) {
  Player player = Player::AtLevel(15, {"backend.remote_config.PEXO_start_pack_hint_amount=0"});
  ASSERT_EQ(player.State().hints, 0);

  player.Press("Hint").Do("until button AdClose").Press("AdClose").Wait(2);
  EXPECT_FALSE(GameplayManager::Instance->IsHintActive());
  EXPECT_EQ(UserData::RegularRewardedCount(), 0);
  EXPECT_TRUE(player.IsOffered("Hint"));
  EXPECT_TRUE(player.IsOffered("OpenSettings"));

  // The video stops while the player is away: closed after that time, it has still not been watched.
  player.Press("Hint").Wait(2).Do("pause").Wait(20).Do("resume").Wait(1).Press("AdClose").Wait(2);
  EXPECT_FALSE(GameplayManager::Instance->IsHintActive());
  EXPECT_EQ(UserData::RegularRewardedCount(), 0);

  player.Press("Hint").Wait(10).Press("AdClose").Wait(3);
  EXPECT_TRUE(GameplayManager::Instance->IsHintActive());
  EXPECT_EQ(UserData::RegularRewardedCount(), 1);
  EXPECT_EQ(player.State().hints, 0);
  player.Find();
}

// On a phone the ad's own screen takes the back key: the game beneath must not open its settings.
TEST(TestAds, TheBackKeyBelongsToAFullScreenAdWhileItCoversTheGame) {
  Player player = Player::BeforeLevel(17, {"backend.remote_config.PEXO_rate_us_level=99"});
  player.Wait(3).Do("pause").Host().clock.Advance(700);
  player.Do("resume").Wait(1).Do("key Escape").Wait(1);
  EXPECT_EQ(player.State().popup, "None");
  player.Press("AdClose").Wait(1).Do("key Escape").Wait(1);
  EXPECT_EQ(player.State().popup, "Settings");
}

/// How the SDK lets the player down, whether an ad comes on the screen, and whether the hint is then paid.
struct AdTrouble {
  const char* setting;
  bool shows;
  bool pays;
};

class RewardedHintWhenTheAd : public testing::TestWithParam<AdTrouble> {};

// Watched to its end and then left alone: paid once whatever the SDK does, never twice, and the level takes taps.
TEST_P(RewardedHintWhenTheAd, PaysAtMostOnceAndGivesThePlayBack) {
  Player player = Player::AtLevel(15, {"backend.remote_config.PEXO_start_pack_hint_amount=0", GetParam().setting});
  player.Press("Hint").Wait(12);
  // An ad without a close button gives way to the back key once it has been watched.
  if (player.IsOffered("AdClose")) {
    player.Press("AdClose");
  } else if (GetParam().shows) {
    player.Do("key Escape");
  }
  player.Wait(4);
  // Without a fill the game waits for one, until the player gives up.
  if (player.IsOffered("PopupClose")) player.Press("PopupClose");
  EXPECT_EQ(UserData::RegularRewardedCount(), GetParam().pays ? 1 : 0);
  EXPECT_EQ(GameplayManager::Instance->IsHintActive(), GetParam().pays);
  EXPECT_FALSE(player.IsOffered("AdClose"));
  player.Do("until status Gameplay").Find(2).Wait(20);
  EXPECT_EQ(UserData::RegularRewardedCount(), GetParam().pays ? 1 : 0);
  EXPECT_EQ(player.FoundCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(TestAds, RewardedHintWhenTheAd,
                         testing::Values(AdTrouble{"sdk.mediation.pay_late=true", true, true},
                                         AdTrouble{"sdk.mediation.never_close=true", true, true},
                                         AdTrouble{"sdk.mediation.fail=show", false, false},
                                         AdTrouble{"sdk.mediation.fail=load", false, false}));

}  // namespace
}  // namespace Glimmet::Pexo

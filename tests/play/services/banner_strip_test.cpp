#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "framework/core/user/user_data.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/scripted_mediation.h"
#include "game/core/data/user_data.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::Monetization::Ads;
using Vorn::Ostrel::Monetization::BottomArea;
using Vorn::Ostrel::Monetization::Internal::ScriptedInterstitial;
using Vorn::Ostrel::Monetization::Internal::ScriptedMediation;

/// The tallest and the squarest screens that the game is laid out for.
class BannerStrip : public testing::TestWithParam<Vec2> {
 protected:
  BannerStrip() : player({}, Options()) {
    ScriptedMediation::Register();
    player.Do("step 1");
    UserData::RegularLevel.Set(14);
    player.Play();
  }

  static Drive::DriveOptions Options() {
    Drive::DriveOptions options;
    options.launch.size = GetParam();
    return options;
  }

  /// In pixels from the top.
  static float StripTop() { return static_cast<float>(Screen::Height()) * (1 - BottomArea::RelativeSafeHeight()); }

  Player player;
};

TEST_P(BannerStrip, StandsAtTheBottomWithThePlayFieldAndTheHintAboveIt) {
  ASSERT_TRUE(BottomArea::IsActive());
  EXPECT_GT(BottomArea::RelativeSafeHeight(), 0.05f);
  const Drive::GameState state = player.State();
  ASSERT_TRUE(state.level);
  const Rect hint = Drive::FindButton("Hint").value().box;
  EXPECT_LE(hint.y + hint.height, StripTop());
  EXPECT_LE(state.level->lower.y + state.level->lower.height, hint.y + hint.height);

  // Without ads the strip goes, and the screens have their room back.
  Vorn::Ostrel::Core::UserData::SetNoAds();
  player.Wait(1);
  EXPECT_FALSE(BottomArea::IsActive());
  EXPECT_GT(Drive::FindButton("Hint").value().box.y, hint.y);
}

TEST_P(BannerStrip, AWonLevelShowsAnInterstitialAndTheNextOneWaitsForTheCooldown) {
  auto& interstitial = dynamic_cast<ScriptedInterstitial&>(Ads::Interstitial());
  interstitial.Load();
  player.Win().Wait(2);
  EXPECT_EQ(interstitial.sdk.shows, 1);
  interstitial.Dismiss();
  interstitial.Load();
  player.Press("Claim").Do("until button RegularPlay").Play().Win().Wait(2);
  EXPECT_EQ(interstitial.sdk.shows, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerStrip, testing::Values(Vec2(540, 1260), Vec2(810, 1080)));

}  // namespace
}  // namespace Glimmet::Pexo

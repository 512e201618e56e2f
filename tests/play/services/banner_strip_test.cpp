#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "framework/core/user/user_data.h"
#include "framework/device/android_app.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet::Pexo {
namespace {

using testing::HasSubstr;
using Vorn::Ostrel::Monetization::BottomArea;
using Vorn::Ostrel::Tools::Shown;

/// The rate-us and no-ads prompts stay away, so that only the ads decide what covers a level end.
const std::vector<std::string> kOnlyAdsCover = {
    "backend.remote_config.PEXO_first_session_rate_us_level=99",
    R"(backend.remote_config.PEXO_no_ads={"buttonLevel":1,"popupLevel":-1,"dependency":0})"};

/// The full-screen ads that the SDK was asked to show.
std::vector<std::string> InterstitialShows() {
  std::vector<std::string> shows = SdkCalls("mediation", "show");
  std::erase_if(shows, [](const std::string& line) { return line.find(R"("format":"INTER")") == std::string::npos; });
  return shows;
}

/// The tallest and the squarest screens that the game is laid out for, with the mediation's own test ads, from the
/// banner's level on.
class BannerStrip : public testing::TestWithParam<Vec2> {
 protected:
  BannerStrip() : player(kOnlyAdsCover, Options()) {
    player.Do("step 1");
    UserData::RegularLevel.Set(14);
    player.Play().Wait(2);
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
  EXPECT_THAT(SdkCalls("mediation", "show_banner"), testing::Not(testing::IsEmpty()));
  const Drive::GameState state = player.State();
  ASSERT_TRUE(state.level);
  const Rect hint = Drive::FindButton("Hint").value().box;
  EXPECT_LE(hint.y + hint.height, StripTop());
  EXPECT_LE(state.level->lower.y + state.level->lower.height, hint.y + hint.height);

  // Without ads the SDK's strip goes, and the screens have their room back.
  Vorn::Ostrel::Core::UserData::SetNoAds();
  player.Wait(1);
  EXPECT_FALSE(BottomArea::IsActive());
  EXPECT_THAT(SdkCalls("mediation").back(), testing::AnyOf(HasSubstr("hide_banner"), HasSubstr("destroy_banner")));
  EXPECT_GT(Drive::FindButton("Hint").value().box.y, hint.y);
  player.Win().Wait(8);
  EXPECT_TRUE(InterstitialShows().empty());
  EXPECT_TRUE(player.IsOffered("Claim"));
}

TEST_P(BannerStrip, AWonLevelShowsAnInterstitialAndTheNextOneWaitsForTheCooldown) {
  const auto playNext = [this] {
    player.Wait(2);
    if (player.IsOffered("Claim")) player.Press("Claim");
    player.Do("until button RegularPlay").Play();
  };
  player.Win().Do("until button AdClose");
  EXPECT_EQ(InterstitialShows().size(), 1U);
  player.Press("AdClose");
  playNext();
  player.Win().Wait(8);
  EXPECT_EQ(InterstitialShows().size(), 1U);
  EXPECT_FALSE(player.IsOffered("AdClose"));

  // Level 17 waits 103 s after the last ad.
  playNext();
  player.Wait(100).Win().Do("until button AdClose");
  EXPECT_EQ(InterstitialShows().size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerStrip, testing::Values(Vec2(540, 1260), Vec2(810, 1080)));

// The phone's own strip over the banner swallows the touches there while the strip stands, and goes with it.
TEST(BannerStripBlocker, GoesWhenNoAdsTakesTheStripAway) {
  std::vector<std::string> settings = kOnlyAdsCover;
  settings.emplace_back(R"(backend.remote_config.OSK_banner_config={"blocker":{"height":90,"heightType":1}})");
  Player player = Player::AtLevel(15, settings);
  player.Wait(2);
  ASSERT_TRUE(BottomArea::IsActive());
  const Ref<RectTransform> blocker = Shown("TouchBlocker");
  ASSERT_TRUE(blocker);
  EXPECT_NEAR(blocker->ScreenBounds().height, 90, 1);

  Vorn::Ostrel::Core::UserData::SetNoAds();
  player.Wait(1);
  EXPECT_FALSE(BottomArea::IsActive());
  EXPECT_FALSE(Shown("TouchBlocker"));
  EXPECT_THAT(SdkCalls("java", "CustomNativeView.destroyView"), testing::SizeIs(1));
}

// The main menu hides the banner but keeps its strip: it shows the menu's scenery through it, and a popup dims it too.
TEST(BannerStrip, KeptForAHiddenBannerIsEmptyAndUnderThePopupsDim) {
  Player player = Player::BeforeLevel(15, kOnlyAdsCover);
  player.Wait(3);
  ASSERT_TRUE(BottomArea::IsActive());
  EXPECT_GT(BottomArea::RelativeSafeHeight(), 0.05f);
  EXPECT_FALSE(Shown("Backdrop"));
  // The menu's scenery, lifted above the strip, still reaches the bottom of the screen.
  const Ref<RectTransform> ground = Shown("Ground");
  ASSERT_TRUE(ground);
  EXPECT_LE(ground->ScreenBounds().y, 0);

  player.Press("NoAds").Wait(2);
  const Ref<RectTransform> dim = Shown("ClosableBackground");
  ASSERT_TRUE(dim);
  const Rect covered = dim->ScreenBounds();
  EXPECT_LE(covered.y, 0);
  EXPECT_GE(covered.y + covered.height, static_cast<float>(Screen::Height()));
}

/// A player far into the game who has lost most interstitials of ten sessions to a missing connection, and the skin
/// that the strip takes when the connection goes again.
struct Dodger {
  const char* language;
  const char* missed;
  const char* watched;
  const char* skin;
  const char* text;
};

class OfflinePenalty : public testing::TestWithParam<Dodger> {};

TEST_P(OfflinePenalty, CoversTheStripInThePlayersLanguageUntilTheConnectionComesBack) {
  const Dodger& dodger = GetParam();
  std::vector<std::string> settings = kOnlyAdsCover;
  settings.push_back(fmt::format("device.language={}", dodger.language));
  Player player(settings);
  // The penalty goes by the framework's record of progress, which never falls.
  player.Do("put OSK.Progress 54")
      .Do(fmt::format(R"(put OSK.MissedInterstitialData "{}")", dodger.missed))
      .Do(fmt::format(R"(put OSK.WatchedInterstitialData "{}")", dodger.watched))
      .Do("step 1");
  UserData::RegularLevel.Set(29);
  player.Do("until status MainMenu").Play().Wait(4);
  ASSERT_TRUE(BottomArea::IsActive());
  EXPECT_FALSE(Shown("PenaltySkin"));

  // The game hears of the lost connection within a few seconds.
  player.Do("network off").Wait(8);
  EXPECT_TRUE(Shown(dodger.skin));
  EXPECT_TRUE(player.Sees(dodger.text));
  EXPECT_EQ(Shown("SoftBanner") && Shown("HardBanner"), false);

  player.Do("network on").Wait(10);
  EXPECT_FALSE(Shown("PenaltySkin"));
}

INSTANTIATE_TEST_SUITE_P(
    BannerStrip, OfflinePenalty,
    testing::Values(Dodger{"English", "3,3,3,3,3,3,3,3,3,3", "0,0,0,0,0,0,0,0,0,0", "HardBanner",
                           "No connection. Go online to keep playing for free."},
                    Dodger{"German", "2,2,2,2,2,2,2,2,2,2", "1,1,1,1,1,1,1,1,1,1", "SoftBanner",
                           "Du bist offline. Werbung hält Glimmet kostenlos: Bitte verbinde dich wieder."}));

/// Back in the game after a long enough absence, past the background interstitial's level.
TEST(BackgroundInterstitial, ComesOnAReturnAfterTheRequiredTimeAndNotSooner) {
  Player player = Player::AtLevel(16, kOnlyAdsCover);
  player.Wait(2).Do("pause").Host().clock.Advance(300);
  player.Do("resume").Wait(3);
  EXPECT_TRUE(InterstitialShows().empty());

  player.Do("pause").Host().clock.Advance(601);
  player.Do("resume").Do("until button AdClose");
  ASSERT_EQ(InterstitialShows().size(), 1U);
  EXPECT_THAT(InterstitialShows().front(), HasSubstr(R"("format":"INTER")"));
  player.Press("AdClose").Do("until status Gameplay").Find();
}

}  // namespace
}  // namespace Glimmet::Pexo

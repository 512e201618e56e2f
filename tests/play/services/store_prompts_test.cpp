/*
 * Drives the game to the points where it hands the player to something outside: the store's review
 * sheet, the store page behind an update prompt, and a shared file. What left the game is read
 * from the SDK log and UrlOpener::Opened(), and the time scale tells whether an update prompt
 * holds the game, 0 for held and 1 for running. The config value OSK_force_update picks the
 * prompt: 2 for the immediate one, 1 for the one that can be put off.
 */
#include <gmock/gmock.h>

#include "engine/base/system/files.h"
#include "engine/net/url_opener.h"
#include "engine/render/picture.h"
#include "engine/scene/time.h"
#include "framework/device/native_data/native_data.h"
#include "framework/device/update/updater.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet {
namespace {

TEST(RatingRequest, OnlyFiveStarsAtItsLevelOpenTheStoresReviewSheet) {
  for (const auto& [star, sheets] : {std::pair{"RateStar#4", 0U}, std::pair{"RateStar#5", 1U}}) {
    SCOPED_TRACE(star);
    Player player = Player::BeforeLevel(12, {"sdk.mediation.fail=load"});
    player.Play().Win().Do("until popup RateUs");
    player.Press(star).Press("Rate").Wait(2);
    // Both ratings close the popup, but four stars ask for no sheet while five request and launch
    // one.
    EXPECT_EQ(SdkCalls("java", "review_request").size(), sheets);
    EXPECT_EQ(SdkCalls("java", "review_launch").size(), sheets);
    EXPECT_EQ(player.State().popup, "None");
  }
}

TEST(UpdatePrompt, TheImmediateOneBlocksTheGameAndOpensTheStore) {
  Player player({"backend.remote_config.OSK_force_update=2"});
  player.Do("step 1").Do("put PEXO_RegularLevel 5").Do("until button Update");
  EXPECT_FALSE(player.IsOffered("RegularPlay"));
  EXPECT_FALSE(player.IsOffered("UpdateLater"));
  // A second request while the prompt is open adds nothing.
  Vorn::Ostrel::Tools::Updater::StartUpdateImmediate();
  player.Do("step 1");
  // One button in all: a second prompt stacked on the first would add its own.
  EXPECT_EQ(Drive::OfferedButtons().size(), 1U);
  player.Press("Update");
  ASSERT_FALSE(UrlOpener::Opened().empty());
  EXPECT_EQ(UrlOpener::Opened().back(), Vorn::Ostrel::Tools::NativeData::StoreURL());
  // Back from the store without updating: the game beneath stays held, and the back key does not reach it.
  player.Do("focus off").Do("pause").Wait(5).Do("resume").Do("focus on").Wait(2);
  // Resuming and regaining focus must not set the clock going while the prompt is up.
  EXPECT_EQ(Time::Scale(), 0.f);
  player.Do("key Escape").Wait(1);
  EXPECT_EQ(player.State().popup, "None");
  EXPECT_TRUE(player.IsOffered("Update"));
}

TEST(UpdatePrompt, TheImmediateOneHoldsTheFirstLevelBeneathIt) {
  Player player({"backend.remote_config.OSK_force_update=2"});
  player.Do("until button Update").Wait(10);
  EXPECT_EQ(Time::Scale(), 0.f);
  EXPECT_NE(player.State().status, "Gameplay");
  EXPECT_TRUE(player.IsOffered("Update"));
}

TEST(UpdatePrompt, TheFlexibleOneCanBeClosed) {
  Player player({"backend.remote_config.OSK_force_update=1"});
  player.Do("step 1").Do("put PEXO_RegularLevel 5").Do("until button UpdateLater");
  player.Do("key Escape").Wait(1);
  EXPECT_EQ(player.State().popup, "None");
  player.Press("UpdateLater").Do("until status MainMenu").Wait(1);
  EXPECT_FALSE(player.IsOffered("Update"));
  EXPECT_TRUE(player.IsOffered("RegularPlay"));
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST(UpdatePrompt, TheFlexibleOneLetsTheGameGoInTheFrameThatClosesIt) {
  Player player({"backend.remote_config.OSK_force_update=1"});
  player.Do("step 1").Do("put PEXO_RegularLevel 5").Do("until button UpdateLater");
  // Waits for the hold itself, as without it the final check for 1 could pass on a game that was
  // never held.
  ASSERT_TRUE(player.Host().StepUntil([] { return Time::Scale() == 0; }, 10));
  const Vec2 later = Drive::FindButton("UpdateLater")->box.Center();
  player.Touch(0, "down", later).Touch(0, "up", later);
  // Stops in the frame in which the popup is gone, leaving no later frame to restore the scale.
  ASSERT_TRUE(player.Host().StepUntil([] { return !Vorn::Ostrel::Tools::Updater::UpdatePopup(); }, 1));
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST(UpdatePrompt, TheFirstLaunchOfANewVersionNeverPrompts) {
  Player player({"backend.remote_config.OSK_force_update=2"});
  // The older version is stored before the first step, so that startup finds it. The restart no
  // longer counts as a first launch and prompts.
  player.Do(R"(put OSK.Version.Last "0.9")").Do("step 1").Do("put PEXO_RegularLevel 5");
  player.Do("until status MainMenu").Wait(3);
  EXPECT_FALSE(player.IsOffered("Update"));
  EXPECT_TRUE(Vorn::Ostrel::Tools::Updater::IsFirstLaunchAfterUpdate());
  player.Restart().Do("until button Update");
  EXPECT_FALSE(Vorn::Ostrel::Tools::Updater::IsFirstLaunchAfterUpdate());
}

TEST(Sharing, ATextOrTheFrameReachesTheDesktopAsAFile) {
  Player player;
  // Everything after the command word is text to share, the leading dashes included; a bare share
  // sends the frame as a picture.
  player.Do("wait 2").Do("share --find seven differences").Do("step 2");
  ASSERT_FALSE(UrlOpener::Opened().empty());
  EXPECT_EQ(Files::Read(UrlOpener::Opened().back().substr(std::string_view("file://").size())),
            "--find seven differences");
  player.Do("share").Do("step 2");
  const std::optional<std::string> picture =
      Files::Read(UrlOpener::Opened().back().substr(std::string_view("file://").size()));
  ASSERT_TRUE(picture);
  EXPECT_TRUE(Picture::Decode(*picture).has_value());
  EXPECT_THAT(SdkCalls("java", "share"), testing::SizeIs(2));
}

}  // namespace
}  // namespace Glimmet

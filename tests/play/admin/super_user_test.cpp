/*
 * Drives the hidden admin mode from the tap sequence that opens it to the ways it ends. Most tests
 * start a player with a remote code, enter that code through corner taps, and then compare
 * SuperUser::IsActive with what the screen offers. The state lives in the store, so restarts show
 * what lasts: an activation keeps its digest under ADMIN_KEY, and a final end leaves "true" under
 * ERASED_KEY, after which the right code no longer helps. The remote code can also end the mode
 * when it changes.
 */
#include "framework/core/startup/super_user.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "admin/super_user/access_code.h"
#include "admin/super_user/super_user_mode.h"
#include "brask/admin/pinned_admin_values.h"
#include "brask/example/example_view.h"
#include "drive/state.h"
#include "engine/scene/scene_tree.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/config/ui_elements.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "game/core/data/user_data.h"
#include "play/admin/admin_access.h"
#include "support/sdk_log.h"
#include "support/temp_folder.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

using Glimmet::Store;

// Each tap is a press step followed by a release step on the same box, so the seven characters of
// "glimmer" give 14 steps. The number of taps is held between four and ten: "abc" gives 4 taps or
// 8 steps, and 40 characters give 10 taps or 20 steps. The empty code is the exception, with no
// steps and an empty digest.
TEST(SuperUserCode, IsAFixedSequenceOfCornerTapsThatNeverStoresTheCode) {
  const std::vector<TouchStep> steps = TouchSequence("glimmer");
  ASSERT_EQ(steps.size(), 14u);
  EXPECT_EQ(TouchSequence("glimmer").size(), steps.size());
  for (size_t i = 0; i < steps.size(); i += 2) {
    EXPECT_TRUE(steps[i].press);
    EXPECT_FALSE(steps[i + 1].press);
    EXPECT_EQ(steps[i].box.Min(), steps[i + 1].box.Min());
  }
  EXPECT_EQ(TouchSequence("abc").size(), 8u) << "at least four taps";
  EXPECT_EQ(TouchSequence(std::string(40, 'x')).size(), 20u) << "at most ten";
  EXPECT_TRUE(TouchSequence("").empty());
  EXPECT_EQ(CodeDigest(""), "");
  EXPECT_NE(CodeDigest("glimmer"), CodeDigest("quimlo"));
  EXPECT_EQ(CodeDigest("glimmer").find("glimmer"), std::string::npos);
}

TEST(SuperUser, TheShippedContentOpensItToNobody) {
  // A player who reads the content finds the code's built-in default, and taps its sequence.
  Player player = Player::BeforeLevel(2);
  const std::string shipped = GameData::RemoteConfigManager::GetBuiltInDefault("OSK_admin_key").value_or("");
  EXPECT_EQ(shipped, "");
  EnterAdminCode(player, shipped);
  EXPECT_FALSE(SuperUser::IsActive());
  // These taps all land in the middle of the 540 by 1170 screen, away from the corners.
  for (int i = 0; i < 20; ++i) player.Tap({270, 585});
  player.Restart().Do("until menu Main");
  EXPECT_FALSE(SuperUser::IsActive());
  EXPECT_FALSE(player.IsOffered("AdminPanelButton")) << "and no way to the Ads page";
}

TEST(SuperUser, TheRemoteCodeOpensItAsSoonAsItIsFetchedAndForGood) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EXPECT_FALSE(SuperUser::IsActive());
  EXPECT_FALSE(player.IsOffered("AdminPanelButton"));
  int told = 0;
  // The listener is added before the code is entered, because it has to be told during the
  // activation itself.
  SuperUser::AddAdminActivatedListener([&] { ++told; });

  EnterAdminCode(player);
  EXPECT_TRUE(SuperUser::IsActive());
  EXPECT_EQ(told, 1) << "the framework's listeners hear of it at once";
  EXPECT_TRUE(player.IsOffered("AdminPanelButton"));
  // The store holds the digest, not the code, and the restart below finds the mode open without
  // the taps being entered again.
  EXPECT_EQ(Store::GetString(SuperUserMode::ADMIN_KEY), CodeDigest(kTestAdminCode));
  EXPECT_EQ(SdkEvents("analytics", "admin_activated").size(), 1u);

  player.Restart().Do("until menu Main");
  EXPECT_TRUE(SuperUser::IsActive());
  EXPECT_TRUE(player.IsOffered("AdminPanelButton"));
}

TEST(SuperUser, TheSecondFrameworksSampleOffersItsAdminPageOnceTheCodeIsEntered) {
  Drive::DriveOptions options;
  options.launch.sample = true;
  Player player({kAdminCodeSetting}, options);
  player.Do("wait 2");
  EXPECT_FALSE(player.IsOffered("Admin"));
  EnterAdminCode(player);
  // The sample's own button gets two frames to appear after the mode has opened.
  player.Do("step 2");
  EXPECT_TRUE(player.IsOffered("AdminPanelButton"));
  EXPECT_TRUE(player.IsOffered("Admin")) << "without a restart";
  OpenAdminPanel(player);
  EXPECT_TRUE(player.IsOffered("AdminTab.Brask"));
}

TEST(SuperUser, ThePinsOfTheSampleHideNeitherItsViewNorTheTestersPanel) {
  Drive::DriveOptions options;
  options.launch.sample = true;
  Player player({kAdminCodeSetting}, options);
  player.Do("wait 2");
  EnterAdminCode(player);
  player.Press("Admin").Do("step 2").Press("Player").Do("step 2");
  const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
  const auto lives = std::ranges::find(labels, std::string("Lives"), &Drive::LabelState::text);
  // Without this check the next line would dereference the end iterator when no label reads
  // "Lives".
  ASSERT_NE(lives, labels.end());
  player.Tap(lives->box.Center()).Press("Close").Wait(10);
  const float pins = Brask::Admin::PinnedAdminValues::CoveredScreenHeight();
  // With nothing pinned the height would be 0, and the two comparisons below would prove nothing.
  ASSERT_GT(pins, 0);

  // Both in pixels from the screen's bottom edge.
  const Ref<Node> view = SceneTree::Get().FindAll<ExampleView>().front()->GetNode().Find("Card");
  ASSERT_TRUE(view && view->IsActiveInHierarchy());
  EXPECT_GE(view->Require<RectTransform>().ScreenBounds().y, pins) << "the example view is in sight";
  OpenAdminPanel(player);
  const Ref<Node> pages = Core::Internal::UIElements::AdminPanel().Find("Pages");
  EXPECT_GE(pages->Require<RectTransform>().ScreenBounds().y, pins) << "so is the panel's lowest row";
}

TEST(SuperUser, AWrongTapStartsTheSequenceOver) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  const std::vector<TouchStep> steps = TouchSequence(kTestAdminCode);
  // The boxes are in fractions of the screen with y counted upwards, while taps are in pixels with
  // y counted downwards. A centre at (0.1, 0.9) would become the tap (54, 117).
  const Vec2 first = steps[0].box.Center();
  // A tap in the first corner, then one in the middle, then the whole sequence: only the last one counts.
  player.Tap({first.x * 540, (1 - first.y) * 1170}).Tap({270, 585});
  EXPECT_FALSE(SuperUser::IsActive());
  // A press in the first corner that lets go in the middle, then the rest of the sequence: it started over.
  const Vec2 pressed(first.x * 540, (1 - first.y) * 1170);
  player.Touch(0, "down", pressed).Do("step 1").Touch(0, "move", {270, 585}).Do("step 1");
  player.Touch(0, "up", {270, 585}).Do("step 2");
  // Steps 0 and 1 belong to the first tap, which was spoiled by letting go elsewhere, so the loop
  // starts at step 2. It moves on by two because one Tap covers both a press and its release.
  for (size_t i = 2; i < steps.size(); i += 2) {
    const Vec2 centre = steps[i].box.Center();
    player.Tap({centre.x * 540, (1 - centre.y) * 1170});
  }
  player.Do("step 2");
  EXPECT_FALSE(SuperUser::IsActive());
  EnterAdminCode(player);
  EXPECT_TRUE(SuperUser::IsActive());
}

// Deactivating clears the forced mediation and the changed remote config, but the forced ads
// status stays. Ads are forced off here, so HasForcedAdsStatus is true while GetForcedAds is
// false: the two tell "forced off" from "not forced". The erased mark then keeps the mode shut
// against the right code, also after a restart.
TEST(SuperUser, DeactivationIsFinalButKeepsTheForcedAds) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  SuperUserMode::ForceAds(false);
  SuperUserMode::SetForcedMediation(R"({"Banner":"placeholder"})");
  SuperUserMode::SetModifiedRemoteConfigString("PEXO_rate_us_level\u222B77");
  SuperUserMode::Deactivate();
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), "");
  EXPECT_FALSE(SuperUser::IsActive());
  EXPECT_EQ(Store::GetString(SuperUserMode::ERASED_KEY), "true");
  EXPECT_FALSE(SuperUser::HasForcedMediation());
  EXPECT_TRUE(SuperUser::HasForcedAdsStatus());
  EXPECT_FALSE(SuperUser::GetForcedAds());

  EnterAdminCode(player);
  EXPECT_FALSE(SuperUser::IsActive());
  player.Restart().Do("until menu Main");
  EXPECT_FALSE(SuperUser::IsActive());
  EXPECT_FALSE(player.IsOffered("AdminPanelButton"));
}

// Both codes end a running mode, but they differ in what follows. After "orchid7" the erased mark
// is not set and the new code opens the mode again; after "lockdown" the mark is set and even
// entering "lockdown" does nothing.
TEST(SuperUser, AChangedRemoteCodeEndsTheModeAtTheFirstFetchAndOnlyLockdownForGood) {
  struct Case {
    const char* code;
    bool enteredAgain;
  };
  for (const Case& change : {Case{"orchid7", true}, Case{"lockdown", false}}) {
    SCOPED_TRACE(change.code);
    // Declared outside the inner block so that the folder outlives the first player and the second
    // one starts on the same data.
    TempFolder data;
    {
      Player tester({kAdminCodeSetting}, {.launch = {.dataFolder = data.Path() / "data"}});
      tester.Do("step 1");
      Pexo::UserData::RegularLevel.Set(1);
      tester.Do("until status MainMenu");
      EnterAdminCode(tester);
      ASSERT_TRUE(SuperUser::IsActive());
    }
    // The next start still goes by the stored copy of the last fetch; its first fetch brings the new code.
    Player player({fmt::format("backend.remote_config.OSK_admin_key={}", change.code)},
                  {.launch = {.dataFolder = data.Path() / "data"}});
    // The wait gives the first fetch time to arrive, as the mode ends with the fetch and not with
    // the start.
    player.Do("until status MainMenu").Wait(3);
    EXPECT_FALSE(SuperUser::IsActive());
    EXPECT_FALSE(player.IsOffered("AdminPanelButton"));
    EXPECT_EQ(Store::GetString(SuperUserMode::ERASED_KEY) == "true", !change.enteredAgain);
    EnterAdminCode(player, change.code);
    EXPECT_EQ(SuperUser::IsActive(), change.enteredAgain);
  }
}

// Pressing the bait is reported once and has the same lasting effect as a deactivation: the panel
// button goes away and the right code no longer opens the mode.
TEST(SuperUser, TheBaitOnTheHomePageEndsTheModeForGood) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("Admin.Bait").Do("step 2");
  EXPECT_FALSE(SuperUser::IsActive());
  EXPECT_EQ(SdkEvents("analytics", "admin_bait_clicked").size(), 1u);
  EXPECT_FALSE(player.IsOffered("AdminPanelButton"));
  EnterAdminCode(player);
  EXPECT_FALSE(SuperUser::IsActive());
}

// No taps are made here. After the restart the mode is open where the fetched code equals the
// default "quimlo", and it stays shut for an empty fetched code, which is not filled in from the
// default.
TEST(SuperUser, NeitherAMissingNorAnEmptyCodeMatchesTheDefault) {
  for (const char* code : {"", "quimlo"}) {
    SCOPED_TRACE(code);
    Player player = Player::BeforeLevel(
        2, {fmt::format("backend.remote_config.OSK_admin_key={}", code), "admin.default_code=quimlo"});
    // The stored copy of the last fetch decides from the next start on.
    player.Restart().Do("until menu Main");
    EXPECT_EQ(SuperUser::IsActive(), std::string_view(code) == "quimlo");
  }
  // Here no remote code is set and the default is empty; two absent codes must not count as a
  // match.
  Player player = Player::BeforeLevel(2, {"admin.default_code="});
  EXPECT_FALSE(SuperUser::IsActive());
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Admin

/*
 * Drives the admin panel's game page and the bar shown during a level through a simulated player,
 * then checks the outcome in the saved user data, the level list and the scene. Input reaches the
 * game as presses, typed text and touches, and time moves on through the step, wait and until
 * calls, so a check has to come after enough frames for its effect to show. The page tests start
 * from one helper that enters the admin code and opens the panel. The bar tests mostly start
 * inside level 3 with a three-part version number, which brings the bar up without a code.
 */
#include <gmock/gmock.h>

#include "admin/game/admin_controller.h"
#include "admin/game/admin_panel_in_ostrel.h"
#include "admin/game/in_game_bar.h"
#include "engine/base/system/files.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/ring_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/store/store.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/super_user.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/system/logger.h"
#include "game/core/system/strings.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/model/difference.h"
#include "game/ui/base/screen_resolver.h"
#include "play/admin/admin_access.h"

namespace Glimmet::Pexo {
namespace {

using Glimmet::Store;

// Focuses the field, enters the text and submits it with Return. The frame between the typing and
// Return lets the field take the text in before it is submitted, and the last frame lets the
// submitted value take effect before the caller checks it.
void Type(Player& player, std::string_view field, std::string_view text) {
  player.Press(field).Do("type " + std::string(text)).Do("step 1").Do("key Return").Do("step 1");
}

/// A tester before level 2, with the admin panel open on the game's page.
Player OnTheGamePage() {
  // The code setting has to be there from the start, since EnterAdminCode and OpenAdminPanel build
  // on it in that order.
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Game").Do("step 5");
  return player;
}

TEST(GameAdminPage, ItsControlsJumpHideAdsAndScaleTime) {
  Player player = OnTheGamePage();
  Type(player, "Game.LevelJump", "7");
  player.Press("Game.Jump").Do("step 5");
  EXPECT_EQ(UserData::RegularLevel(), 7);
  // The earlier jump left the level at 7, so a refused -2 shows as a level that stays 7.
  Type(player, "Game.LevelJump", "-2");
  player.Press("Game.Jump").Do("step 5");
  EXPECT_EQ(UserData::RegularLevel(), 7) << "a negative number is refused";

  // A reference to the page on screen, needed to read its info rows and to call Cancel directly.
  AdminPanelInOstrel& page =
      *Vorn::Ostrel::Core::Internal::UIElements::AdminPanel().GetInChildren<AdminPanelInOstrel>();
  // Turns a missing row into the text "(none)", so that a row's presence, content and absence can
  // all be checked as strings.
  const auto row = [&page](AdminPanelType type) -> std::string {
    const auto found = std::ranges::find(page.InfoRows(), type, &InfoPanelContentRow::type);
    return found == page.InfoRows().end() ? "(none)" : found->content;
  };
  // The button is a switch: once ads are hidden its label offers the opposite action, Show Ads.
  player.Press("Game.HideAds").Do("step 2");
  EXPECT_TRUE(UserData::TurnOffAds());
  EXPECT_TRUE(player.Sees("Show Ads"));
  EXPECT_THAT(row(AdminPanelType::Ads), testing::HasSubstr("HIDDEN"));
  // Return alone applies the scale, with no button press after it. A typed 25 ends up as 10, the
  // upper limit.
  Type(player, "Game.TimeScale", "25");
  EXPECT_EQ(UserData::CurrentTimeScale(), 10);
  EXPECT_THAT(row(AdminPanelType::TimeScale), testing::HasSubstr("Time Scale : "));
  Type(player, "Game.TimeScale", "1");
  EXPECT_EQ(row(AdminPanelType::TimeScale), "(none)") << "a scale of 1 leaves no row";
  // Leaves a scale of 3 beside the hidden ads, so that Cancel has two settings to undo and the
  // checks after it can't pass on defaults.
  Type(player, "Game.TimeScale", "3");
  // Below the fold of the page.
  page.Cancel();
  // Cancel brings back ads, normal speed and an empty list of info rows together.
  EXPECT_FALSE(UserData::TurnOffAds());
  EXPECT_EQ(UserData::CurrentTimeScale(), 1);
  EXPECT_TRUE(page.InfoRows().empty());
}

// Runs four cases, two controls at two moments. The change must be kept, the game must arrive at
// the main menu, and a level must still be playable afterwards.
TEST(GameAdminPage, AJumpOrALevelSourceChangedWhileALevelOpensWaitsForItThenLeadsToTheMenu) {
  struct Change {
    std::string_view control;
    std::string_view jumpTo;
    // A plain function pointer is enough because the lambdas below capture nothing; they read the
    // saved user data when called.
    bool (*took)();
  };
  const Change changes[] = {
      {"Game.Jump", "7", [] { return UserData::RegularLevel() == 7; }},
      {"Game.UseTestLevels", "", [] { return UserData::UseTestLevels(); }},
  };
  for (const Change& change : changes) {
    // Before the level is placed, and while the play screen comes in.
    for (const int frames : {7, 19}) {
      SCOPED_TRACE(fmt::format("{} after {} frames", change.control, frames));
      Player player = OnTheGamePage();
      // The level number is typed before the panel closes, so that during the transition one press
      // on Jump is enough. The test levels switch has no number to type.
      if (!change.jumpTo.empty()) Type(player, "Game.LevelJump", change.jumpTo);
      player.Press("AdminClose").Do("step 2");
      player.Press("RegularPlay").Do(fmt::format("step {}", frames));
      // Proves that the frame count still falls within the opening of the level. If the transition
      // became shorter, the press would come too late to test the wait, and this stops the case.
      ASSERT_EQ(player.State().status, "Transition");
      player.Host().Press("AdminPanelButton");
      player.Do("step 1").Host().Press(change.control);
      player.Press("AdminClose").Do("until status MainMenu");
      EXPECT_TRUE(change.took());
      // Starts a level from the menu and finds one difference, which shows that the change left
      // the game in a working state.
      player.Play().Find();
      EXPECT_EQ(player.FoundCount(), 1);
    }
  }
}

TEST(GameAdminPage, TheDifferenceOverrideGivesTheListBackOnlyWhenItCouldKeepACopy) {
  // Reads the live level list at each call, so a result kept from before the override can be
  // compared with later ones.
  const auto counts = [] {
    std::vector<int> found;
    for (const LevelInfo& level : LevelListMechanism::Instance->RegularLevelList().levels) {
      found.push_back(level.differenceCount);
    }
    return found;
  };
  for (const bool canKeepACopy : {true, false}) {
    SCOPED_TRACE(canKeepACopy ? "a folder for the copy" : "a file where the copy's folder goes");
    Player player = OnTheGamePage();
    const std::vector<int> before = counts();
    // An empty list would satisfy testing::Each(3) and equal any other empty list, so the checks
    // below need at least one level.
    ASSERT_FALSE(before.empty());
    if (!canKeepACopy) {
      // Puts a plain file at the path of the copy's folder. A folder can't be created where a file
      // of that name exists, so saving the copy fails.
      const std::filesystem::path folder = std::filesystem::path(Strings::LocalPaths::adminPath()).parent_path();
      ASSERT_TRUE(Files::DeleteFolder(folder) && Files::Write(folder, "not a folder"));
    }
    Type(player, "Game.DifferenceCount", "3");
    player.Press("Game.DifferenceOverride").Do("step 3");
    if (!canKeepACopy) {
      EXPECT_EQ(counts(), before) << "without a copy the counts are not changed";
      continue;
    }
    EXPECT_THAT(counts(), testing::Each(3));
    // The second press switches the override off and must bring back the counts as they were,
    // level by level.
    player.Press("Game.DifferenceOverride").Do("step 3");
    EXPECT_EQ(counts(), before);
  }
}

TEST(InGameBar, KeepsOnlyTheNewestLogRowsAndNoneForAnOrdinaryPlayer) {
  Player player = Player::BeforeLevel(2);
  for (int i = 0; i < 100; ++i) Logger::Log(fmt::format("line {}", i), LogTopic::INFO, ImportanceDegree::High);
  const std::deque<std::string>& rows = AdminController::Instance->InGameBar->InfoRows();
  ASSERT_EQ(rows.size(), InGameBar::kKeptInfoRows);
  EXPECT_THAT(rows.back(), testing::HasSubstr("line 99"));
  EXPECT_FALSE(AdminController::Instance->IsInGamePanelActive());
}

/// On the hit shapes of the level in play.
int OutlineCount() {
  int count = 0;
  const GameplayManager& gameplay = *GameplayManager::Instance;
  // Adds up the line renderers below each difference's collider in both pictures. With one outline
  // per shape, 5 differences give 10.
  for (int index = 0; index < gameplay.GetDifferenceCount(); ++index) {
    for (const bool original : {true, false}) {
      count +=
          static_cast<int>(gameplay.GetDifference(index, original)->collider->GetAllInChildren<LineRenderer>().size());
    }
  }
  return count;
}

TEST(InGameBar, OutlinesEveryHitShapeOnBothPicturesUntilTheLevelEnds) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  player.Press("InGameBar.Outlines").Do("step 2");
  const int differences = GameplayManager::Instance->GetDifferenceCount();
  EXPECT_EQ(OutlineCount(), 2 * differences);
  // Indexes start at 0, so with 5 differences the highest label is 4.
  EXPECT_TRUE(player.Sees(std::to_string(differences - 1))) << "each difference shows its index";
  EXPECT_EQ(AdminController::Instance->InGameBar->difficultiesUI.size(), 2u * differences);
  EXPECT_TRUE(player.IsOffered("InGameBar.LevelTest"));
  // Zoomed in, the first label still sits over the first difference of the upper picture.
  const Vec2 center = player.State().level->upper.Center();
  // Spreads two fingers from 20 to 160 apart and then waits for the zoom to settle. The label must
  // follow the camera and not stay where it was first placed.
  player.Pinch(center, 20, 160).EndPinch(center, 160).Wait(0.5);
  ASSERT_GT(player.State().zoom, 1.5f);
  const Ref<Difference> first = GameplayManager::Instance->GetDifference(0, true);
  const Vec2 expected(Camera::Main()->WorldToScreenPoint(first->collider->Position()));
  const Vec2 label =
      AdminController::Instance->InGameBar->difficultiesUI.front()->Require<RectTransform>().ScreenBounds().Center();
  EXPECT_NEAR(label.x, expected.x, 1);
  EXPECT_NEAR(label.y, expected.y, 1);
  // Ends the level without taps; the outlines, labels and test button must then all be gone.
  AdminController::Instance->InGameBar->SkipLevel();
  player.Do("until status LevelSuccess 20").Do("step 2");
  EXPECT_EQ(OutlineCount(), 0);
  EXPECT_TRUE(AdminController::Instance->InGameBar->difficultiesUI.empty());
  EXPECT_FALSE(player.IsOffered("InGameBar.LevelTest"));
}

TEST(InGameBar, MarksTapsOnTheLevelOnlyWhileTheOutlinesShow) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  // Counts by node name, since other things in the scene may use ring renderers too.
  const auto markers = [] {
    return std::ranges::count_if(SceneTree::Get().FindAll<RingRenderer>(),
                                 [](const Ref<RingRenderer>& ring) { return ring->GetNode().Name() == "TapMarker"; });
  };
  player.Miss().Do("step 2");
  EXPECT_EQ(markers(), 0);
  // The touch on the bar's button is marked too; its marker goes first.
  player.Press("InGameBar.Outlines").Wait(2);
  ASSERT_EQ(markers(), 0);
  player.Miss().Do("step 2");
  EXPECT_EQ(markers(), 1);
  player.Wait(2);
  EXPECT_EQ(markers(), 0) << "it fades and goes";
}

TEST(AdminController, TheBarFoldsAwayAndComesBackBelowTheTopBar) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  AdminController& admin = *AdminController::Instance;
  // The same node is used for both toggles: folding scales it to 0 and back to 1, and half a
  // second covers either animation.
  Node& bar = admin.InGameBar->GetNode();
  admin.ToggleInGameBar();
  player.Wait(0.5);
  EXPECT_FALSE(admin.barActive);
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 0);
  admin.ToggleInGameBar();
  player.Wait(0.5);
  EXPECT_TRUE(admin.barActive);
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 1);
  const ScreenResolver& resolver = *ScreenResolver::Instance;
  // The bar's upper edge belongs 1.5 world units above the topMin node. The point goes through the
  // camera to compare it in screen pixels, with one pixel of tolerance.
  const float expected = Camera::Main()->WorldToScreenPoint(resolver.topMin->GetNode().Position() + Vec3(0, 1.5f, 0)).y;
  EXPECT_NEAR(bar.Require<RectTransform>().ScreenBounds().Max().y, expected, 1);
}

TEST(AdminController, AVersionWithTwoDotsIsATestBuild) {
  EXPECT_TRUE(AdminController::IsTestBuildVersion("1.2.3"));
  EXPECT_FALSE(AdminController::IsTestBuildVersion("1.2"));
  // The mode opens as soon as the remote configuration brings a code.
  Player player = Player::BeforeLevel(2, {"app.version=1.2.3", kAdminCodeSetting});
  EXPECT_TRUE(AdminController::Instance->IsInGamePanelActive());
  EXPECT_TRUE(Store::HasKey("OSK.Admin"));
  EXPECT_TRUE(Vorn::Ostrel::Admin::SuperUser::IsActive());
}

}  // namespace
}  // namespace Glimmet::Pexo

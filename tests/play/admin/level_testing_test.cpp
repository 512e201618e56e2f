/*
 * Fills in and sends the form with which a tester reports on the level in play, then checks what
 * arrived at the local backend and what was written to disk. The form opens from the bar's test
 * button, collects rows that each point at one difference, and on sending delivers JSON together
 * with a screenshot. Several checks compare pixels between a picture of the live screen and the
 * report or form. World and interface points count y upwards while picture rows count downwards,
 * so such points are flipped before a pixel is read.
 */
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "admin/console/debug_console.h"
#include "admin/game/admin_controller.h"
#include "admin/game/in_game_bar.h"
#include "admin/game/level_testing_panel.h"
#include "backend/local_backend.h"
#include "engine/base/system/files.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/system/strings.h"
#include "game/levels/model/difference.h"
#include "play/admin/admin_access.h"

namespace Glimmet::Pexo {
namespace {

TEST(LevelTesting, TheFormReachesTheServerWithAPictureOfTheLevelAlone) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  // The button's place and the live picture are both taken before the form opens, because the form
  // would change what is on screen.
  const std::optional<Drive::ButtonState> bar = Drive::FindButton("InGameBar.LevelTest");
  ASSERT_TRUE(bar);
  const Picture live = Camera::Main()->Capture(Screen::Width(), Screen::Height());
  // The row count goes 1, 2, 1, 0, 1. Removing down to none and adding again must leave one
  // working row that starts at index 0.
  player.Press("InGameBar.LevelTest").Do("step 2").Press("LevelTest.AddIndex").Do("step 2");
  player.Press("LevelTest.AddIndex").Do("step 2").Press("LevelTest.RemoveIndex").Do("step 2");
  player.Press("LevelTest.RemoveIndex").Do("step 2").Press("LevelTest.AddIndex").Do("step 2");
  // The quotation marks check the escaping: unescaped, they would break the JSON, and the parse
  // below would throw.
  player.Press("LevelTest.Comment").Do("type Ring \"too\" small").Do("step 1").Do("key Return");
  player.Press("LevelTest.Send").Do("step 10");
  EXPECT_FALSE(LevelTestingPanel::Instance->IsOpen());

  const auto reports = player.Host().GetBackend().Feedback().Reports();
  ASSERT_EQ(reports.size(), 1u);
  const nlohmann::json form = nlohmann::json::parse(reports[0].data);
  EXPECT_EQ(form["gameName"], "Glimmet");
  EXPECT_EQ(form["gameMode"], "Regular");
  EXPECT_EQ(form["levelComment"], "Ring \"too\" small");
  EXPECT_EQ(form["levelStatus"], "To Do");
  ASSERT_EQ(form["problematicIndexesDetails"].size(), 1u);
  EXPECT_EQ(form["problematicIndexesDetails"][0]["indexNumber"], "0");
  EXPECT_GT(reports[0].screenshotBytes, 10'000u);
  // The report carries the picture's name, and the file must lie under that name in the admin
  // folder.
  const std::optional<std::string> file =
      Files::Read(std::filesystem::path(Strings::LocalPaths::adminPath()) / reports[0].screenshotName);
  ASSERT_TRUE(file);
  const std::optional<Picture> report = Picture::Decode(*file);
  ASSERT_TRUE(report);
  ASSERT_EQ(report->Width(), live.Width());
  const auto pixel = [](const Picture& picture, Vec2 point) {
    return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  // The bar's button is in the live picture but must be left out of the report, so the pixel at
  // its centre has to differ.
  EXPECT_NE(pixel(*report, bar->box.Center()), pixel(live, bar->box.Center())) << "the tester's bar is not in it";
  const Rect upper = player.State().level->upper;
  // A point 90% of the way across and down the upper picture. An upper picture at (0, 100) sized
  // 1000 by 800 would give (900, 820). Equal pixels there mean that the report uses the same
  // framing as the screen.
  const Vec2 onPicture = Vec2(upper.x, upper.y) + upper.Size() * Vec2(0.9f, 0.9f);
  EXPECT_EQ(pixel(*report, onPicture), pixel(live, onPicture)) << "the level is, framed as on the screen";

  // The row's index stands up and to the right of its ring, in the ring's colour.
  const GameplayManager& play = *GameplayManager::Instance;
  const Vec3 ring = Camera::Main()->WorldToScreenPoint(
      GameplayManager::GetCirclePos(*play.GetDifference(0, true), play.GetLevel(true)));
  // Flips y into picture rows, then moves 70 canvas units right and 70 up. Up is negative here
  // because rows count from the top, and PixelsPerUnit turns canvas units into pixels for this
  // screen size.
  const Vec2 index =
      Vec2(ring.x, Screen::Size().y - ring.y) + Vec2(70, -70) * CanvasScaler{}.PixelsPerUnit(Screen::Size());
  const auto inkAroundIndex = [&](const Picture& picture) {
    int count = 0;
    // Looks through a square of 29 by 29 pixels around the expected place of the index.
    for (int dy = -14; dy <= 14; ++dy) {
      for (int dx = -14; dx <= 14; ++dx) {
        const Pixel& at = pixel(picture, index + Vec2(dx, dy));
        // A pixel counts when its three channel differences from the ring's colour add up to less
        // than 60. For example (250, 100, 120) differs by 5 + 10 + 8 = 23 and counts.
        count += std::abs(at.r - 0xFF) + std::abs(at.g - 0x5A) + std::abs(at.b - 0x70) < 60;
      }
    }
    return count;
  };
  // The live picture sets the baseline, so level art that happens to have a similar colour can't
  // pass for the index.
  EXPECT_GT(inkAroundIndex(*report), inkAroundIndex(live) + 20) << "the index is beside its ring";
}

TEST(LevelTesting, AReportWhosePictureCannotBeKeptHereStillReachesTheServer) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3", kAdminCodeSetting});
  const std::filesystem::path admin = std::filesystem::path(Strings::LocalPaths::adminPath()).parent_path();
  std::filesystem::remove_all(admin);
  // With a file where the folder was, the local picture can't be written, while the sending itself
  // is untouched.
  ASSERT_TRUE(Files::Write(admin, "a file where the folder was"));
  player.Press("InGameBar.LevelTest").Do("step 2").Press("LevelTest.Send").Do("step 10");
  EXPECT_FALSE(LevelTestingPanel::Instance->IsOpen());
  const auto reports = player.Host().GetBackend().Feedback().Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_GT(reports[0].screenshotBytes, 10'000u);
  // The failed write isn't silent: it must leave a line in the debug console.
  EXPECT_TRUE(std::ranges::any_of(Vorn::Ostrel::Admin::DebugConsole::Lines(), [](const std::string& line) {
    return line.find("Cannot write ") != std::string::npos;
  }));
}

TEST(LevelTesting, AProblemRowShowsThePictureOfItsDifference) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  player.Press("InGameBar.LevelTest").Do("step 2").Press("LevelTest.AddIndex").Do("step 2");
  ASSERT_EQ(LevelTestingPanel::Instance->problematicIndexes.size(), 1u);
  ProblematicIndex& row = *LevelTestingPanel::Instance->problematicIndexes[0];
  const GameplayManager& gameplay = *GameplayManager::Instance;
  // The dropdown is moved to index 1 below, which needs at least two differences.
  ASSERT_GE(gameplay.GetDifferenceCount(), 2);
  EXPECT_TRUE(row.itemImage->GetSprite());
  EXPECT_EQ(row.itemImage->GetSprite(), gameplay.GetDifference(0, true)->GetSprite());
  // Changing the dropdown must refresh the row's picture with no further call.
  row.indexDropdown->SetValue(1);
  EXPECT_EQ(row.itemImage->GetSprite(), gameplay.GetDifference(1, true)->GetSprite());
  // The count is one past the last index: with 5 differences the valid ones are 0 to 4.
  row.ShowItem(gameplay.GetDifferenceCount());
  EXPECT_FALSE(row.itemImage->GetSprite()) << "no such difference clears the picture";
}

TEST(LevelTesting, TheFormLiesOverTheOutlinesBadgesAndClearOfTheAdminButton) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3", kAdminCodeSetting});
  ASSERT_TRUE(player.IsOffered("AdminPanelButton"));
  player.Press("InGameBar.Outlines").Do("step 2").Press("InGameBar.LevelTest").Do("step 2");
  player.Press("LevelTest.AddIndex").Do("step 2").Press("LevelTest.AddIndex").Do("step 2");

  const Rect close = Drive::FindButton("LevelTest.Close").value().box;
  // The admin button may no longer be offered while the form is open, and then there is nothing to
  // overlap.
  if (const std::optional<Drive::ButtonState> admin = Drive::FindButton("AdminPanelButton")) {
    const Rect overlap = admin->box.Intersection(close);
    // Boxes that merely touch share an edge with no width or no height, which doesn't count as
    // covering.
    EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << "the admin button covers the form's Close";
  }
  // Every badge that lies under the form's window is hidden by it.
  const Picture screen = Camera::Main()->Capture(Screen::Width(), Screen::Height());
  const Rect window = LevelTestingPanel::Instance->panel->Require<RectTransform>().ScreenBounds();
  int covered = 0;
  for (const Ref<Node>& badge : AdminController::Instance->InGameBar->difficultiesUI) {
    const Vec2 centre = badge->Require<RectTransform>().ScreenBounds().Center();
    if (!window.Contains(centre)) continue;
    ++covered;
    const Pixel& at = screen.At(static_cast<int>(centre.x), static_cast<int>(Screen::Size().y - centre.y));
    // Compares with the badge's dark green. A channel sum above 30 means that the pixel belongs to
    // something else, here the form's window.
    EXPECT_GT(std::abs(at.r - 0x0B) + std::abs(at.g - 0x3D) + std::abs(at.b - 0x0B), 30) << "a badge shows";
  }
  // Without a badge under the window, the loop would have checked nothing.
  EXPECT_GT(covered, 0);
}

TEST(LevelTesting, AFailedConnectionIsLoggedAndTheFormClosesWhenTheBarSolvesTheLevel) {
  // The feedback address points at the device itself, at a port where the connection is expected
  // to fail.
  Player player = Player::AtLevel(3, {"app.version=1.2.3", kAdminCodeSetting, "feedback.url=http://127.0.0.1:9"});
  player.Press("InGameBar.LevelTest").Do("step 2").Press("LevelTest.Send").Do("step 10");
  EXPECT_TRUE(std::ranges::any_of(Vorn::Ostrel::Admin::DebugConsole::Lines(), [](const std::string& line) {
    return line.find("Veri gönderilemedi: ") != std::string::npos;
  }));
  player.Press("InGameBar.LevelTest").Do("step 2");
  EXPECT_TRUE(LevelTestingPanel::Instance->IsOpen());
  // The level is solved while the form is open, so the form has to close itself, and the bar must
  // have finished skipping once the level succeeds.
  AdminController::Instance->InGameBar->SkipLevel();
  player.Do("until status LevelSuccess 20");
  EXPECT_FALSE(LevelTestingPanel::Instance->IsOpen());
  EXPECT_FALSE(AdminController::Instance->InGameBar->IsSkipping());
}

TEST(LevelTesting, NamesItsFilesSafely) {
  // Slashes, the backslash, both kinds of quotes and the line break each become one underscore,
  // while dots stay.
  EXPECT_EQ(LevelTestingPanel::SafeFilePart("../a/b\\c\"d'e\nf"), ".._a_b_c_d_e_f");
  // The space at the end is part of the expected name.
  EXPECT_EQ(LevelTestingPanel::ProblemName(IndexProblems::ObjectTooHidden), "Object Too Hidden ");
}

}  // namespace
}  // namespace Glimmet::Pexo

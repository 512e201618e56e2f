/*
 * Checks the capture of store pictures, both through direct calls and through the on-screen
 * button. A capture goes through four fixed sizes, writes one file for each into the gallery
 * folder and then restores screen size, time scale and the no-ads state. When screen hooks are
 * registered, the scene reloads for each size and once more at the end; without hooks nothing
 * reloads. Captures run as routines, so the tests step the host until the routine stops and only
 * then look at the files.
 */
#include <gmock/gmock.h>

#include "admin/capture/screen_shot_button.h"
#include "admin/capture/screen_shot_capturer.h"
#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/config/screen_shot_data.h"
#include "framework/core/user/user_data.h"
#include "play/admin/admin_access.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

// Lists the gallery's file names, or none if the folder doesn't exist yet. Directory order is
// unspecified, so the names are sorted to make comparisons stable.
std::vector<std::string> Pictures() {
  std::vector<std::string> names;
  const auto folder = Folders::Persistent() / "gallery";
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

/// Counts the scenes that load while it lives.
struct SceneLoads {
  SceneLoads() { Scenes::OnLoaded.Add(listener); }
  ~SceneLoads() { Scenes::OnLoaded.Remove(listener); }
  int count = 0;
  // The listener holds a pointer to this object, so the object must stay in place while
  // registered. The destructor removes it before the counter goes away.
  Listener<const SceneInfo&> listener{[this](const SceneInfo&) { ++count; }, "SceneLoads"};
};

TEST(ScreenShotCapturer, TakesEveryStoreSizeAndPutsTheScreenBack) {
  Player player = Player::AtLevel(3, {kAdminCodeSetting});
  EnterAdminCode(player);
  const Vec2 size = Screen::Size();
  // A screen hook runs once the scene has reloaded at the new size: what it sees is what each picture is laid out at.
  std::vector<std::pair<Vec2, std::string>> laidOutAt;
  int saves = 0;
  // The first function gives a value to keep for a pass, and the second gets that value back after
  // the reload. Numbering the values shows that each pass returns its own.
  ScreenShotCapturer::AddListener(
      "probe", [&] { return std::to_string(++saves); },
      [&](const std::string& saved) { laidOutAt.emplace_back(Screen::Size(), saved); }, 0);
  const SceneLoads loads;
  const RoutineHandle capture = ScreenShotCapturer::CaptureScreenshots("def");
  ASSERT_TRUE(player.Host().StepUntil([&] { return !capture.IsRunning(); }, 10));
  // The hook refers to local variables of this test, so it must be gone before they are.
  ScreenShotCapturer::RemoveListener("probe");
  using Pass = std::pair<Vec2, std::string>;
  // Four store sizes and then the device's own size make five passes, which also explains the five
  // scene loads.
  EXPECT_THAT(laidOutAt,
              testing::ElementsAre(Pass(Vec2(1080, 1920), "1"), Pass(Vec2(1242, 2688), "2"),
                                   Pass(Vec2(1242, 2208), "3"), Pass(Vec2(2048, 2732), "4"), Pass(size, "5")))
      << "the last reload, at the device's own size, gets the game's screen back too";
  EXPECT_EQ(loads.count, 5);
  // These are in text order, not capture order: 1242x2208 sorts before 1242x2688 although it was
  // taken after it.
  EXPECT_THAT(
      Pictures(),
      testing::ElementsAre(testing::StartsWith("screenshot_1080x1920_"), testing::StartsWith("screenshot_1242x2208_"),
                           testing::StartsWith("screenshot_1242x2688_"), testing::StartsWith("screenshot_2048x2732_")));
  EXPECT_EQ(Screen::Size(), size);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Core::UserData::HasPermanentNoAds()) << "the no-ads that the capture gave is taken back";
  EXPECT_TRUE(player.IsOffered("AdminPanelButton"));
}

TEST(ScreenShotCapturer, KeepsABoughtNoAdsAndNamesItsFiles) {
  Player player = Player::AtLevel(3, {kAdminCodeSetting});
  EnterAdminCode(player);
  // Bought before the capture starts, so the clean-up at the end must tell it from a no-ads that
  // the capture itself gave.
  Core::UserData::SetNoAds();
  const SceneLoads loads;
  const RoutineHandle capture = ScreenShotCapturer::CaptureScreenshots("def");
  ASSERT_TRUE(player.Host().StepUntil([&] { return !capture.IsRunning(); }, 10));
  EXPECT_EQ(loads.count, 0) << "without screen hooks the screen is taken as it is";
  EXPECT_EQ(Pictures().size(), 4u);
  EXPECT_TRUE(Core::UserData::HasPermanentNoAds());
  // A level of -1 leaves the level part out, and date and time parts are padded with zeros, so 5
  // minutes becomes 05. The next call shows the name with a level and the transparent mark.
  EXPECT_EQ(ScreenShotCapturer::FileName({1080, 1920}, DateTime(2027, 3, 1, 14, 5, 9), "def", -1, false),
            "screenshot_1080x1920_20270301_140509_def.png");
  EXPECT_EQ(ScreenShotCapturer::FileName({1242, 2688}, DateTime(2027, 3, 1, 14, 5, 9), "English", 5, true),
            "screenshot_1242x2688_20270301_140509_English_level5_transparent.png");
}

TEST(ScreenShotCapturer, ABatchLoadsItsScenesAtFullSpeedSkipsWhatIsNoLevelAndPutsTheTimeScaleBack) {
  Player player = Player::AtLevel(3, {kAdminCodeSetting});
  EnterAdminCode(player);
  // One language entry with a comma-separated list of levels: 2 is loaded, and x is no number and
  // is skipped.
  Core::ScreenShotData::Instance().LanguageValues = {"2,x"};
  // A scale other than the default of 1 shows that the batch restores the earlier value and
  // doesn't just reset it.
  Time::SetScale(2);
  player.Do("step 1");
  const SceneLoads loads;
  float fastest = 0;
  const RoutineHandle batch = ScreenShotCapturer::CaptureAllScreenshots();
  ASSERT_TRUE(player.Host().StepUntil(
      [&] {
        // Sampled at each step, because the high speed is gone again once the batch has finished.
        fastest = std::max(fastest, Time::Scale());
        return !batch.IsRunning();
      },
      60));
  EXPECT_EQ(loads.count, 3) << "the menu's pictures, level 2's, and the menu after the language";
  EXPECT_EQ(fastest, 100);
  const std::vector<std::string> pictures = Pictures();
  EXPECT_GE(pictures.size(), 4u) << "the menu and level 2 share their names within one second";
  EXPECT_TRUE(std::ranges::all_of(
      pictures, [](const std::string& name) { return name.find("_English_level2") != std::string::npos; }));
  EXPECT_EQ(Time::Scale(), 2);
  // After the batch the game must still reach its menu and let a level be won.
  player.Do("until menu Main").Play().Win();
}

TEST(ScreenShotButton, ThePressAndThePulseReturnToOneRestScale) {
  Player player = Player::AtLevel(3, {kAdminCodeSetting});
  // Set before the code is entered, so that the button is already wanted when admin mode starts.
  Store::SetInt("OSK.ScreenShot.Active", 1);
  EnterAdminCode(player);
  const std::vector<Ref<ScreenShotButton>> buttons = SceneTree::Get().FindAll<ScreenShotButton>();
  ASSERT_EQ(buttons.size(), 1u);
  const Ref<ScreenShotButton> button = buttons[0];
  const std::optional<Drive::ButtonState> offered = Drive::FindButton("ScreenShotButton");
  ASSERT_TRUE(offered);
  const Vec2 center = offered->box.Center();
  float largest = 0;
  // Runs for the whole time given, since its condition never holds, and keeps the largest scale
  // seen at any step.
  const auto watch = [&](double seconds) {
    (void)player.Host().StepUntil(
        [&] {
          largest = std::max(largest, button->GetNode().LocalScale().x);
          return false;
        },
        seconds);
  };
  player.Touch(0, "down", center);
  watch(0.3);
  player.Touch(0, "up", center);
  watch(0.4);
  // A second press in the middle of the pulse grows from the rest scale too, and captures nothing more.
  player.Touch(0, "down", center);
  watch(0.2);
  player.Touch(0, "up", center);
  // Leaves time for the pulse to end and for the four pictures to be written.
  watch(8);
  EXPECT_FLOAT_EQ(button->GetNode().LocalScale().x, 1);
  // The small allowance covers float rounding. Growing from an already enlarged button would go
  // beyond the factor.
  EXPECT_LE(largest, ScreenShotButton::SCALE_FACTOR + 1e-4f);
  EXPECT_EQ(Pictures().size(), 4u) << "one capture at each store size";
}

TEST(ScreenShotButton, AHeldPressSwitchesTransparentCapturesAndCapturesNothing) {
  Player player = Player::AtLevel(3, {kAdminCodeSetting});
  Store::SetInt("OSK.ScreenShot.Active", 1);
  EnterAdminCode(player);
  const Vec2 center = Drive::FindButton("ScreenShotButton").value().box.Center();
  // The first held press turns transparent captures on and the second turns them off again.
  for (const int expected : {1, 0}) {
    // Holding for 1.2 seconds counts as a held press, while 0.3 seconds in the test above still
    // captures. The 5 seconds after release would let an unwanted capture show up in the folder.
    player.Touch(0, "down", center).Wait(1.2).Touch(0, "up", center).Wait(5);
    EXPECT_EQ(Store::GetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY), expected);
  }
  EXPECT_TRUE(Pictures().empty());
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools

/*
 * Drives the testers' admin panel in a running game and checks what its pages change in the store,
 * the remote configuration and the ads. A test that needs the panel starts a Player with
 * kAdminCodeSetting, enters the code, opens the panel and presses controls by their node names;
 * page rules that need no game are called directly. The results are read from the labels on the
 * screen or from the managers behind the page. Frames have to pass between a press and its check,
 * hence the many "step" commands, and a Restart shows what was really stored.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "admin/console/debug_console.h"
#include "admin/game/admin_page_rules.h"
#include "admin/panel/admin_panel_button.h"
#include "admin/panel/home_admin_panel.h"
#include "admin/panel/monetization_admin_panel.h"
#include "admin/panel/remote_config_panel.h"
#include "admin/super_user/super_user_mode.h"
#include "brask/admin/pinned_admin_values.h"
#include "brask/context/context.h"
#include "brask/example/example_admin_settings.h"
#include "drive/state.h"
#include "engine/net/url_opener.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/user/user_data.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/monetization/penalty/penalty_manager.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/install_controller.h"
#include "play/admin/admin_access.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

using Glimmet::Store;
using testing::ElementsAre;
using testing::Optional;

/// The value that the page shows beside a caption, as the tester reads it.
std::string ValueBeside(std::string_view caption) {
  // Takes the first label whose text equals the caption, then the first label that begins to the
  // right of it and covers the height of its middle. The order is that of VisibleLabels, not the
  // distance. The two texts in brackets tell a failed check whether the row or only its value is
  // absent.
  const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
  const auto found = std::ranges::find(labels, std::string(caption), &Drive::LabelState::text);
  if (found == labels.end()) return "(no such row)";
  for (const Drive::LabelState& label : labels) {
    // The point tested lies one unit inside the label's left edge, so a label matches by where it
    // begins.
    if (label.box.x > found->box.x + found->box.width && label.box.Contains({label.box.x + 1, found->box.Center().y}))
      return label.text;
  }
  return "(no value)";
}

TEST(AdminPageRules, RefuseWhatIsNoPlaceInTheLists) {
  using Pexo::JumpByNumber;
  using Pexo::LevelPosition;
  // The second argument is the number of levels in the list. A number within it is taken as it is;
  // one beyond it stays at the last level and carries the excess, so 75 of 60 gives 60 and 15.
  EXPECT_THAT(JumpByNumber("12", 60), Optional(LevelPosition{12, 0}));
  EXPECT_THAT(JumpByNumber("60", 60), Optional(LevelPosition{60, 0}));
  EXPECT_THAT(JumpByNumber("75", 60), Optional(LevelPosition{60, 15}));
  for (const char* refused : {"-3", "NaN", "1.5", "", "x"})
    EXPECT_EQ(JumpByNumber(refused, 60), std::nullopt) << refused;

  // Finite numbers are brought into the range from 0.1 to 10, so 0 gives 0.1 and 25 gives 10. NaN
  // and infinity are refused, not clamped.
  EXPECT_THAT(Pexo::ParseTimeScale("0"), Optional(0.1f));
  EXPECT_THAT(Pexo::ParseTimeScale("25"), Optional(10.0f));
  EXPECT_THAT(Pexo::ParseTimeScale("2.5"), Optional(2.5f));
  EXPECT_EQ(Pexo::ParseTimeScale("NaN"), std::nullopt);
  EXPECT_EQ(Pexo::ParseTimeScale("inf"), std::nullopt);
  // Zero is refused here, while the internet level below raises a negative number to zero.
  EXPECT_EQ(Pexo::ParseDifferenceCount("0"), std::nullopt);
  EXPECT_THAT(Pexo::ParseDifferenceCount("4"), Optional(4));
  EXPECT_THAT(Pexo::ParseInternetLevel("-3"), Optional(0));

  EXPECT_EQ(Pexo::MonthOptions().size(), 12u);
  // The list of 20 years begins ten years before the year given.
  EXPECT_EQ(Pexo::YearOptions(2026).front(), "2016");
  EXPECT_EQ(Pexo::YearOptions(2026).size(), 20u);
  // 2028 is a leap year, so its February has 29 days.
  EXPECT_EQ(Pexo::DayOptions(2028, 2).size(), 29u);
  // The argument is a count that starts from zero: 24 options end with "23".
  EXPECT_EQ(Pexo::TwoDigitOptions(24).back(), "23");
}

TEST(AdminPanelButtonPosition, FallsBackToTheOriginForAnythingButTwoNumbers) {
  // Exactly two numbers with one comma between them are accepted. The bad cases below have too
  // few, too many, another separator or no digits.
  EXPECT_EQ(AdminPanelButton::ParsePosition("-120.5,300"), Vec2(-120.5f, 300));
  for (const char* bad : {"", "12", "a,b", "1,2,3", "1;2"})
    EXPECT_EQ(AdminPanelButton::ParsePosition(bad), Vec2(0)) << bad;
}

TEST(MonetizationPage, LabelsAndStoresTheMediationsByTypeName) {
  EXPECT_EQ(MonetizationAdminPanel::MediationLabel("max", "max"), "MAX");
  // Long names are cut to five capitals. The star is there when the two arguments differ, and
  // absent above where they are equal.
  EXPECT_EQ(MonetizationAdminPanel::MediationLabel("placeholder", "max"), "PLACE*");
  // The keys are the names of the ad types, not their numbers, so the stored text does not depend
  // on the order of the enumeration.
  EXPECT_EQ(MonetizationAdminPanel::MediationJson({{Monetization::AdType::Banner, "max"},
                                                   {Monetization::AdType::Inter, "placeholder"},
                                                   {Monetization::AdType::Rewarded, "max"}}),
            R"({"Banner":"max","Inter":"placeholder","Rewarded":"max"})");
}

TEST(HomePage, ClearingKeepsTheFrameworksKeysWithTheirKindsAndTheTestersMode) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  // The list names a and b, while ids are stored for a and c. Clearing keeps the id of a, does not
  // invent one for b and drops that of c, which the list does not name.
  Store::SetString("OSK.Subscriptions", "a,b");
  Store::SetString("OSK.Subscription.Id.a", "paid");
  Store::SetString("OSK.Subscription.Id.c", "gone");
  Store::SetString("OSK.NonConsumables", "com.pexogames.differences.noads");
  // A float, an integer and strings are stored, because each kept value has to come back as the
  // kind it had.
  Store::SetFloat("OSK.AdRevenue.Banner", 0.25f);
  Store::SetInt("OSK.ImpressionCount.Inter", 3);
  Store::SetInt("PEXO_RegularLevel", 9);
  // A text under a key that normally holds a number must survive as text.
  Store::SetString("OSK.Progress", "not an integer");
  HomeAdminPanel::ClearPreferences();
  EXPECT_EQ(Store::GetString("OSK.Subscription.Id.a"), "paid");
  EXPECT_FALSE(Store::HasKey("OSK.Subscription.Id.b"));
  EXPECT_FALSE(Store::HasKey("OSK.Subscription.Id.c"));
  EXPECT_EQ(Store::GetString("OSK.NonConsumables"), "com.pexogames.differences.noads");
  EXPECT_EQ(Store::GetFloat("OSK.AdRevenue.Banner"), 0.25f);
  EXPECT_EQ(Store::GetInt("OSK.ImpressionCount.Inter"), 3);
  // Read through All, whose values carry their kind: std::get throws if the entry has come back as
  // anything but a string.
  EXPECT_EQ(std::get<std::string>(Store::All().at("OSK.Progress")), "not an integer");
  EXPECT_FALSE(Store::HasKey("PEXO_RegularLevel"));
  // The tester's mode was entered before the clearing and has to outlast it.
  EXPECT_TRUE(SuperUser::IsActive());
}

TEST(HomePage, ClearingLeavesTheGamePlayingOnTheClearedStore) {
  Player player = Player::AtLevel(5, {kAdminCodeSetting});
  EnterAdminCode(player);
  // Play has begun before the panel opens, so the store is emptied under a level in progress.
  player.Find(1);
  OpenAdminPanel(player);
  player.Press("Admin.ClearPrefs").Press("AdminClose");
  EXPECT_FALSE(Store::HasKey("PEXO_RegularLevel"));
  player.Win();
  EXPECT_EQ(Pexo::UserData::RegularLevel(), 1) << "the win counts on from the cleared store";
  player.Restart().Do("until status Gameplay");
  // The game's list of versions went with the rest: the next start is a new install's, which begins at the start.
  EXPECT_EQ(Pexo::InstallController::Instance->GetVersionStatus(), Pexo::VersionStatus::Install);
  EXPECT_EQ(Pexo::UserData::RegularLevel(), 0);
  EXPECT_TRUE(SuperUser::IsActive());
}

TEST(AdminPanel, ItsSwitchesStandOutOfTheirRowsWhenOff) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Game").Do("step 2");
  const Picture screen = Camera::Main()->Capture(Screen::Width(), Screen::Height());
  // Points count y from the bottom and the picture's rows from the top, so y is turned over: on a
  // screen 2000 high, a point at 1500 is read from row 500.
  const auto colourAt = [&screen](Vec2 point) {
    return screen.At(static_cast<int>(point.x), static_cast<int>(Screen::Size().y - point.y));
  };
  int shown = 0;
  for (const Ref<Toggle>& toggle : Core::Internal::UIElements::AdminPanel().GetAllInChildren<Toggle>()) {
    // Hidden switches have no pixels in the picture, and those that are on are not the subject
    // here.
    if (!toggle->GetNode().IsActiveInHierarchy() || toggle->IsOn()) continue;
    ++shown;
    const Rect frame = toggle->GetNode().Find("Switch")->Require<RectTransform>().ScreenBounds();
    // Somewhere across its middle the switch stands out of the row beside it.
    const Pixel beside = colourAt({frame.x - 6, frame.Center().y});
    int most = 0;
    // Walks along the middle of the switch and keeps the greatest difference from the row's
    // colour, summed over red, green and blue. One clearly different place is enough, since parts
    // of a switch may share the row's colour.
    for (float x = frame.x; x < frame.Max().x; ++x) {
      const Pixel at = colourAt({x, frame.Center().y});
      most = std::max(most, std::abs(at.r - beside.r) + std::abs(at.g - beside.g) + std::abs(at.b - beside.b));
    }
    EXPECT_GT(most, 90) << toggle->GetNode().Name();
  }
  // Keeps the loop from passing without work: at least four switches must have been visible and
  // off.
  EXPECT_GT(shown, 3);
}

TEST(AdminPanel, TheConsoleTabOpensTheConsoleAndSortsItsCanvasesAnewOnceOverTheGameAndItsBar) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Console").Do("step 2");
  EXPECT_TRUE(DebugConsole::IsOpen());
  const Ref<DebugConsole> console = SceneTree::Get().FindAll<DebugConsole>().front();
  Node& canvas = *console->GetNode().Find("Canvas");
  // This canvas is added after the console has opened and starts at order 0, so the 1002 below can
  // only come from the sorting done on a change of tab.
  Canvas& nested = AddCanvas(*canvas.Find("Back"), "Nested", 0);
  // Gives the nested canvas an order of its own instead of its parent's.
  nested.SetOverrideSorting(true);
  player.Press("Console.Report").Do("step 2");
  EXPECT_EQ(canvas.Require<Canvas>().SortingOrder(), 1001);
  EXPECT_EQ(nested.SortingOrder(), 1002);
  // The console has to stay open and take touches when the panel that opened it is gone.
  player.Press("AdminClose").Do("step 2");
  EXPECT_TRUE(player.IsOffered("Console.Log")) << "over the game's screens and the testers' bar";
  // 7 is a marker: a second sorting would overwrite it.
  nested.SetSortingOrder(7);
  player.Press("Console.Log").Do("step 2");
  EXPECT_EQ(nested.SortingOrder(), 7) << "only the first change of tab sorts";
  player.Press("Console.Close");
}

TEST(RemoteConfigPage, AnOverrideIsUsedStoredAndDroppedWhenItEqualsTheValue) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  const std::string key = "PEXO_rate_us_level";
  // Read before any override, as the value that must later count as "no change".
  const std::string original = GameData::RemoteConfigManager::GetStringValue(key, "");
  RemoteConfigPanel::AddUpdatedParameter(key, "77");
  EXPECT_EQ(GameData::RemoteConfigManager::GetIntValue(key), 77);
  // An override is stored as the key, the sign U+222B and the value.
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), key + "\u222B77");
  // Setting the key back to its own value removes the stored entry; it is not kept as an override
  // that happens to be equal.
  RemoteConfigPanel::AddUpdatedParameter(key, original);
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), "");

  // Overridden again because the step before has removed it, so that the restart has something to
  // bring back.
  RemoteConfigPanel::AddUpdatedParameter(key, "77");
  player.Restart().Do("until menu Main");
  EXPECT_EQ(GameData::RemoteConfigManager::GetIntValue(key), 77) << "back at the next start";
}

TEST(RemoteConfigPage, TheDefaultsOverrideWhatDiffersButNeverTheAccessCode) {
  // The backend serves two values that differ from the built-in ones, this key and the access
  // code, so the button has both a key to override and one to leave alone.
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting, "backend.remote_config.PEXO_rate_us_level=77"});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Config").Do("step 2").Press("Admin.RCDefaults").Do("step 2");
  const std::string defaults = GameData::RemoteConfigManager::GetBuiltInDefault("PEXO_rate_us_level").value();
  // The whole string is compared: any further override, the access code's included, would make it
  // longer.
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), "PEXO_rate_us_level\u222B" + defaults);
  EXPECT_EQ(GameData::RemoteConfigManager::GetStringValue("PEXO_rate_us_level", ""), defaults);

  player.Restart().Do("until menu Main").Wait(3);
  EXPECT_TRUE(SuperUser::IsActive()) << "the tester is still one after the next fetch";
}

TEST(RemoteConfigPage, IndentsOnlyJsonAndNeverShowsTheAccessCode) {
  // Spaces between the tokens of JSON go. Text that is not JSON comes back unchanged, even its
  // double and trailing spaces.
  EXPECT_EQ(RemoteConfigPanel::Uglify("{\n  \"a\": 1,\n  \"b\": [1, 2]\n}"), R"({"a":1,"b":[1,2]})");
  EXPECT_EQ(RemoteConfigPanel::Uglify("two  spaces "), "two  spaces ");
  EXPECT_EQ(RemoteConfigPanel::Prettify("plain text"), "plain text");
  EXPECT_NE(RemoteConfigPanel::Prettify(R"({"a":1})").find('\n'), std::string::npos);

  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Config").Do("step 2").Press("Admin.RCOstrel").Do("step 2");
  // The search includes inactive nodes, so it finds the page whether or not it is on show.
  RemoteConfigPanel& page =
      *Core::Internal::UIElements::AdminPanel().GetInChildren<RemoteConfigPanel>(Inactive::Include);
  page.SelectKey("OSK_admin_key");
  player.Do("step 2");
  // The key itself can be chosen; only its value is hidden.
  EXPECT_EQ(page.SelectedKey(), "OSK_admin_key");
  EXPECT_FALSE(player.Sees(std::string(kTestAdminCode)));
  // Hands the editor's own text back as if it had been typed. Were the mask taken for a value, it
  // would replace the access code.
  page.InputFieldValueChanged(page.EditorText());
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), "") << "the mask is no value";
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Admin

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

TEST(RemoteConfigPage, ItsGroupTitlesAreListedButCannotBeChosen) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  // With the framework's keys shown, the game's group follows theirs.
  player.Press("AdminTab.Config").Do("step 2").Press("Admin.RCOstrel").Do("step 2");
  RemoteConfigPanel& page =
      *Core::Internal::UIElements::AdminPanel().GetInChildren<RemoteConfigPanel>(Inactive::Include);
  const int count = static_cast<int>(page.Entries().size());
  // Starts after the first entry and stops at the next title. If there is none it stops at
  // `count`, and the assertion below ends the test before that index is used.
  int second = 1;
  while (second < count && !page.IsTitle(second)) ++second;
  ASSERT_LT(second, count);
  const std::string title = page.Entries().at(second);
  // Chooses the key just above the title before the list opens; the test needs the title among the
  // visible labels.
  page.SelectKey(page.Entries().at(second - 1));
  player.Press("Admin.RCKey").Do("step 2");
  const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
  const auto shown = std::ranges::find(labels, title, &Drive::LabelState::text);
  ASSERT_NE(shown, labels.end()) << "the title is in the open list";
  const std::vector<Drive::ButtonState> buttons = Drive::OfferedButtons();
  // At least one row must be offered, since the check after this one would also hold for a list
  // without rows.
  EXPECT_TRUE(std::ranges::any_of(buttons, [](const auto& button) { return button.name.starts_with("Option"); }));
  // A tap there reaches only the list's blocker, which closes the list.
  EXPECT_TRUE(std::ranges::none_of(buttons, [&](const auto& button) {
    // Compares areas, not names: no row's box may cover the middle of the title.
    return button.name.starts_with("Option") && button.box.Contains(shown->box.Center());
  })) << "no row takes a tap on the title";
}

TEST(MonetizationPage, ItsButtonsForceAdsAndChooseTheMediations) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Ads").Do("step 2");
  std::vector<std::string> labels;
  // Three presses go once round the button's states: 9999, then 0, then no stored key at all,
  // noted here as "-". Testing the key first tells a stored 0 from an absent one.
  for (int press = 0; press < 3; ++press) {
    player.Press("Admin.ForcedAds").Do("step 1");
    labels.push_back(Store::HasKey(SuperUserMode::FORCED_ADS_KEY)
                         ? std::to_string(Store::GetInt(SuperUserMode::FORCED_ADS_KEY))
                         : "-");
  }
  EXPECT_THAT(labels, ElementsAre("9999", "0", "-"));
  // A single press moves the interstitials on to the next mediation, the placeholder.
  player.Press("Admin.Mediation.Inter").Do("step 1");
  EXPECT_THAT(SuperUserMode::GetForcedMediation(), testing::HasSubstr(R"("Inter":"placeholder")"));
  EXPECT_TRUE(SuperUser::HasForcedMediation());
}

TEST(MonetizationPage, ItsSwitchesLeaveTheStateTheirLabelsShow) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Ads").Do("step 2");
  // Pressed twice, with the state and the label checked each time, so a label that follows its
  // switch in only one direction is noticed.
  player.Press("Admin.NoAds").Do("step 1");
  EXPECT_TRUE(Core::UserData::HasNoAds());
  EXPECT_EQ(ValueBeside("No ads"), "ON");
  player.Press("Admin.NoAds").Do("step 1");
  EXPECT_FALSE(Core::UserData::HasNoAds());
  EXPECT_EQ(ValueBeside("No ads"), "OFF");

  player.Press("Admin.ScreenshotSwitch").Do("step 1");
  EXPECT_EQ(ValueBeside("Screenshot button"), "ON");
  EXPECT_TRUE(Core::Internal::UIElements::ScreenShotButton().IsActiveSelf());
  // The restart leaves only what was stored, so the button can be offered again only if the switch
  // was saved.
  player.Restart().Do("until menu Main");
  EXPECT_TRUE(player.IsOffered("ScreenShotButton")) << "the switch is kept";
}

TEST(RemoteConfigPage, ARowsDeleteAndResetAllGiveTheKeysTheirValuesBack) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("AdminTab.Config").Do("step 2");
  // Both values are read before the overrides, as what the keys have to return to.
  const std::string rate = GameData::RemoteConfigManager::GetStringValue("PEXO_rate_us_level", "");
  const std::string radius = GameData::RemoteConfigManager::GetStringValue("PEXO_click_radius", "");
  RemoteConfigPanel::AddUpdatedParameter("PEXO_rate_us_level", "77");
  RemoteConfigPanel::AddUpdatedParameter("PEXO_click_radius", "3");
  // The overrides were added behind the page's back, so frames must pass before the row with this
  // delete button can be pressed.
  player.Do("step 2").Press("Admin.RCDelete.PEXO_rate_us_level").Do("step 2");
  EXPECT_EQ(GameData::RemoteConfigManager::GetStringValue("PEXO_rate_us_level", ""), rate);
  // Deleting one row leaves the other override stored; only the reset below clears both.
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), "PEXO_click_radius\u222B3");
  EXPECT_FALSE(player.IsOffered("Admin.RCDelete.PEXO_rate_us_level"));
  player.Press("Admin.RCResetAll").Do("step 2");
  EXPECT_EQ(GameData::RemoteConfigManager::GetStringValue("PEXO_click_radius", ""), radius);
  EXPECT_EQ(SuperUserMode::GetModifiedRemoteConfigString(), "");
}

/// Gives its context the sample's admin settings, the only class with admin members.
class AdminSettingsInstaller final : public Brask::ServiceLocator::AssetInstaller {
 public:
  void Install(Brask::ServiceLocator::Context& context) override {
    context.Register<Brask::Example::ExampleAdminSettings>().NonLazy().FromNew();
  }
};

TEST(BraskPage, ItsTabFollowsTheRegistriesAndItsPinsOutliveThePanel) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  Node& panel = Core::Internal::UIElements::AdminPanel();
  const Ref<Node> tab = panel.Find("TabBar/AdminTab.Brask");
  const Ref<Node> page = panel.Find("Pages/Brask");
  // Both are used without further checks below, so the test stops here if either path is not
  // found.
  ASSERT_TRUE(tab && page);
  EXPECT_FALSE(tab->IsActiveSelf()) << "the game registers nothing";

  // A context of the test's own, on a new node, stands in for a game that registers admin
  // settings. The installer is added before Register and Initialize run, and the tab is looked for
  // after a frame.
  auto& context = Node::Create("AdminSettings").Add<Brask::ServiceLocator::Context>();
  context.AddAssetInstaller(std::make_shared<AdminSettingsInstaller>());
  context.Register();
  context.Initialize();
  player.Do("step 1");
  ASSERT_TRUE(tab->IsActiveSelf());
  player.Press("AdminTab.Brask").Do("step 2").Press("Player").Do("step 2");
  // A tap on a value's label pins it.
  const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
  const auto lives = std::ranges::find(labels, std::string("Lives"), &Drive::LabelState::text);
  ASSERT_NE(lives, labels.end());
  player.Tap(lives->box.Center()).Do("step 2");
  // The list has three places, and the pin takes the first. It is named by its group and its
  // label.
  EXPECT_THAT(Brask::Admin::PinnedAdminValues::PinnedPaths(), ElementsAre("Player/Lives", "", ""));
  player.Press("AdminClose").Do("step 2");
  EXPECT_FALSE(panel.IsActiveSelf());
  const Ref<Node> plate = Brask::Admin::PinnedAdminValues::Instance()->GetNode().Find("Plate");
  ASSERT_TRUE(plate);
  EXPECT_TRUE(plate->IsActiveInHierarchy()) << "the pin stays in view over the game";

  OpenAdminPanel(player);
  // Destroyed with the panel open. A frame later the tab and its page must be hidden, the home
  // page shown in their place and the plate with the pin gone, because the value it showed no
  // longer exists.
  context.DestroyContext();
  player.Do("step 1");
  EXPECT_FALSE(tab->IsActiveSelf());
  EXPECT_FALSE(page->IsActiveSelf());
  EXPECT_TRUE(panel.Find("Pages/Home")->IsActiveSelf()) << "back at the home page";
  EXPECT_FALSE(plate->IsActiveSelf());
}

TEST(HomePage, ShowsTheGroupAndThePenaltyAsItIsEachTimeItIsShown) {
  // A tester far into the game who has lost most interstitials of ten sessions to a missing connection.
  Player player({kAdminCodeSetting});
  // Stored before the start goes on to the main menu. Ten sessions with three missed and no
  // watched interstitials each make 30 missed against none seen.
  player.Do("put OSK.Progress 54")
      .Do("put OSK.Group 37")
      .Do(R"(put OSK.MissedInterstitialData "3,3,3,3,3,3,3,3,3,3")")
      .Do(R"(put OSK.WatchedInterstitialData "0,0,0,0,0,0,0,0,0,0")")
      .Do("step 1");
  Pexo::UserData::RegularLevel.Set(29);
  player.Do("until status MainMenu");
  EnterAdminCode(player);
  OpenAdminPanel(player);
  // The history alone brings no penalty while there is a connection.
  EXPECT_EQ(ValueBeside("Ad-avoidance penalty"), "None");
  EXPECT_EQ(ValueBeside("User group"), "63");
  // The panel is closed while the network goes, so the text can change only by being read anew
  // when the page is shown again.
  player.Press("AdminClose").Do("network off").Wait(8);
  const Tools::Penalty offline = Tools::PenaltyManager::Status();
  // Without this the last check could pass on "None", the text that the page showed the first
  // time.
  ASSERT_NE(offline, Tools::Penalty::None);
  OpenAdminPanel(player);
  EXPECT_EQ(ValueBeside("Ad-avoidance penalty"), EnumName(offline));
}

TEST(HomePage, MailsTheAdvertisingIdToTheTester) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  OpenAdminPanel(player);
  player.Press("Admin.IDFAMail").Do("step 2");
  std::vector<std::string> mails;
  // The list holds every link that was opened, so those for mail are picked out; one press must
  // make exactly one.
  for (const std::string& link : UrlOpener::Opened()) {
    if (link.starts_with("mailto:")) mails.push_back(link);
  }
  ASSERT_EQ(mails.size(), 1u);
  // The text is percent-encoded as a mailto link needs it: "%3A" is a colon and "%20" a space.
  EXPECT_THAT(mails[0], testing::HasSubstr("Topic%3A%20Copy%20the%20IDFA%20from%20here"));
  EXPECT_THAT(mails[0], testing::HasSubstr("IDFA%3A%20"));
}

TEST(AdminPanelButton, ADragMovesItWithoutOpeningThePanelAndASceneLoadClosesIt) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  const Vec2 from = Drive::FindButton("AdminPanelButton").value().box.Center();
  const Vec2 to = from - Vec2(200, 300);
  player.Touch(0, "down", from).Do("step 1");
  // Ten moves of a tenth of the way each, with a frame after each one, so that the button sees a
  // drag in progress and not a jump. The fifth move is 100 and 150 short of the start.
  for (int step = 1; step <= 10; ++step) player.Touch(0, "move", glm::mix(from, to, step / 10.0f)).Do("step 1");
  player.Touch(0, "up", to).Do("step 2");
  Node& panel = Core::Internal::UIElements::AdminPanel();
  EXPECT_FALSE(panel.IsActiveSelf()) << "a drag only moves it";
  // The button's centre has to end within two pixels of where the finger was lifted.
  EXPECT_NEAR(glm::distance(Drive::FindButton("AdminPanelButton").value().box.Center(), to), 0, 2);
  // "0,0" is the origin, so any other text shows that the new place was stored.
  EXPECT_NE(Store::GetString(AdminPanelButton::POSITION_KEY), "0,0");

  OpenAdminPanel(player);
  ASSERT_TRUE(panel.IsActiveSelf());
  // Loads the active scene again. The panel is expected to close and the floating button to
  // remain.
  Scenes::Load(Scenes::Active().buildIndex);
  player.Do("step 2");
  EXPECT_FALSE(panel.IsActiveSelf()) << "a scene that loads closes the panel";
  EXPECT_TRUE(player.IsOffered("AdminPanelButton"));
}

TEST(AdminPanelButton, AHeldPressTurnsItIntoAStripWhoseTapsToggleThePanel) {
  Player player = Player::BeforeLevel(2, {kAdminCodeSetting});
  EnterAdminCode(player);
  const Vec2 centre = Drive::FindButton("AdminPanelButton").value().box.Center();
  // The finger stays in one place for 1.2 seconds, which tells a hold from a tap and from a drag.
  player.Touch(0, "down", centre).Wait(1.2).Touch(0, "up", centre).Do("step 2");
  EXPECT_FALSE(Core::Internal::UIElements::AdminPanel().IsActiveSelf()) << "a hold changes the form only";
  // Taps a fixed point near the edge of the screen, where the strip lies, and not the button's
  // former centre.
  player.Tap({270, 8}).Do("step 2");
  EXPECT_TRUE(Core::Internal::UIElements::AdminPanel().IsActiveSelf());
  // The change of form is no move: the stored position is still the origin.
  EXPECT_EQ(Store::GetString(AdminPanelButton::POSITION_KEY), "0,0");
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Admin

/*
 * Checks what the game's analytics send to the service, down to the order and text of the
 * parameters. The first two tests call the text converters directly. In the event tests, Watch
 * starts collecting one event by name, a change of user data or a logging call sends it, and the
 * test compares the entries of sent. Entries pile up across calls until a test clears them, and
 * Watch must come before the call that sends.
 */
#include "engine/scene/node.h"
#include "framework/data/remote_config/rc.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/preload_manager.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/parameter_texts.h"
#include "game/services/services_fixture.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GameAnalytics = ServicesTest;

std::vector<std::string> TextsOf(const EventParams& parameters) {
  std::vector<std::string> texts;
  for (const auto& parameter : parameters) texts.push_back(parameter.ValueText());
  return texts;
}

TEST(ParameterTexts, FindsFillTwoPagesOfFifteen) {
  const auto textsFor = [](int count) {
    std::vector<FoundDifferenceData> finds;
    // Index 16 alone is flagged and each time is the index + 0.3, so a value on the wrong page or
    // in the wrong list shows up.
    for (int index = 0; index < count; ++index) finds.push_back({index, index == 16, index + 0.3f});
    return TextsOf(FoundDifferenceParameters(finds));
  };
  EXPECT_THAT(textsFor(0), ElementsAre("", "", "", "", "", "", "0"));
  EXPECT_EQ(textsFor(15)[1], "");
  // Indexes, flags and times take two texts each, with at most fifteen entries per text, and the
  // count comes last. With 17 finds, 15 and 16 go to the second page, whose flags read 0/1.
  EXPECT_THAT(textsFor(17), ElementsAre("0/1/2/3/4/5/6/7/8/9/10/11/12/13/14", "15/16", testing::_, "0/1", testing::_,
                                        "15.3/16.3", "17"));
  // Two pages hold 30 finds, so 30, 31 and 32 are left out here.
  EXPECT_THAT(textsFor(33)[1], testing::EndsWith("/28/29"));
}

TEST(ParameterTexts, MissClicksHaveTwoDecimals) {
  const MissClickData misses[] = {{{1.25f, -0.4f}}, {{0, 2.1f}}};
  EXPECT_EQ(ConvertMissClickDataToString(misses), "(1.25, -0.40)/(0.00, 2.10)");
}

TEST_F(GameAnalytics, EveryUserPropertyIsConfigured) {
  const auto configs = Vorn::Ostrel::GameData::RC::OSK_user_property_configs.GetJsonDictionary();
  ASSERT_TRUE(configs);
  for (const UserPropertyName name : EnumValues<UserPropertyName>()) {
    EXPECT_EQ(configs->contains(EnumName(name)), name != UserPropertyName::None) << EnumName(name);
  }
}

TEST_F(GameAnalytics, AnEventBeyondTheLimitsIsLoggedAndStillSent) {
  Watch("level_start");
  // Exactly at the limits: 40 characters in the key and 100 in the value. The event adds 2
  // parameters of its own, so 22 + 1 + 2 makes 25.
  EventParams parameters(22, {std::string(40, 'k'), std::string(100, 'v')});
  // ü takes two bytes in UTF-8, so these 200 bytes pass only if characters are counted.
  parameters.emplace_back("umlauts", Replace(std::string(100, 'u'), "u", "ü"));
  SDKManager::FirebaseSDK::Analytics::LogLevelStartEvent(GameMode::Regular, 3, parameters);
  EXPECT_FALSE(app.Logged("is more than"));

  // One more parameter breaks three limits at once: 24 + 2 is 26 parameters, with a key of 41 and
  // a value of 101 characters.
  parameters.emplace_back(std::string(41, 'k'), std::string(101, 'v'));
  SDKManager::FirebaseSDK::Analytics::LogLevelStartEvent(GameMode::Regular, 3, parameters);
  EXPECT_TRUE(app.Logged("Event param count is more than 25. Event name: level_start"));
  EXPECT_TRUE(app.Logged("Event param key is more than 40 characters. Event name: level_start Event param key: kk"));
  EXPECT_TRUE(app.Logged("Event param value is more than 100 characters. Event name: level_start Event param value"));
  EXPECT_EQ(sent.size(), 25 + 26);
}

TEST_F(GameAnalytics, ACurrencyChangeNamesItsScreenAndReason) {
  Watch("game_currency_change");
  UserData::AddHint(2, GameCurrencyChangeReason::hintRewarded);
  // Nothing has loaded here, so the screen is Preload. The reason is the name of the enum value,
  // with _earn for a gain.
  EXPECT_THAT(sent, ElementsAre(R"(screen: "Preload")", R"(cur: "hint")", "value: 2", "final: 2",
                                R"(reason: "hintRewarded_earn")"));
}

TEST_F(GameAnalytics, TimeSpentCanBeReportedBeforeTheGameHasLoaded) {
  Watch("TimeSpent");
  AnalyticsController::AddFoundDifference(GameMode::Regular, 4, true);
  AnalyticsController::LogEvent_TimeSpent(30);
  ASSERT_EQ(sent.size(), 19);
  EXPECT_EQ(sent[7], "hint_active: False");
  // The find added above closes the event, from its indexes at 12 to the count at 18.
  EXPECT_EQ(sent[12], R"(found_differences_indexes: "4")");
  EXPECT_EQ(sent[18], "found_difference_count: 1");
}

TEST_F(GameAnalytics, UserInfoIsSentAtItsMilestonesOnly) {
  Watch("UserInfo");

  UserData::RegularLevel.Set(1);
  AnalyticsController::LogEvent_UserInfo();
  EXPECT_THAT(sent, IsEmpty());

  UserData::RegularLevel.Set(20);
  AnalyticsController::LogEvent_UserInfo();
  ASSERT_EQ(sent.size(), 24);
  EXPECT_EQ(sent[17], R"(settings: "True/True/True/False/False")");
  EXPECT_FALSE(app.Logged("is more than"));
}

TEST_F(GameAnalytics, TheLastLevelIsReportedOncePerInstall) {
  Watch("last_level_played");
  const LevelList list{.levels = {{.levelID = "a"}, {.levelID = "b"}}};
  Node::Create("Lists").Add<LevelListMechanism>(list, "stamp").SetRegularLevelList(list);
  // Level 1 is not the last of the two, the first 2 reports, and the second 2 must stay silent.
  for (const int level : {1, 2, 2}) {
    UserData::RegularLevel.Set(level);
    AnalyticsController::LogEvent_LastLevelPlayed();
  }
  EXPECT_THAT(sent, ElementsAre("level: 2", testing::StartsWith("level_list_version")));
}

TEST_F(GameAnalytics, ARatingIsReportedWithTheStarsGiven) {
  Watch("RateUs");
  UserData::RegularLevel.Set(31);
  UserData::UserRate.Set(4);
  AnalyticsController::LogEvent_RateUs();
  EXPECT_THAT(sent, ElementsAre("regular_level: 31", "user_rate: 4", testing::StartsWith("PEXO_rate_us_level: "),
                                testing::StartsWith("PEXO_first_session_rate_us_level: "),
                                testing::StartsWith("session_count: ")));
}

// The screen of a currency change: the menu and its panels, of which the passing transition is none.
TEST_F(GameAnalytics, TheScreenNamesTheMenuAndItsPanels) {
  UIManager& ui = Node::Create("UI").Add<UIManager>();
  // The currency test above, with neither manager present, reads Preload instead of a menu.
  Node::Create("Preload").Add<PreloadManager>().isInitialized = true;
  ui.activeMenu = MenuName::RegularLevelEnd;
  const std::pair<std::vector<PanelName>, const char*> cases[] = {
      {{}, R"(screen: "RegularLevelEndMenu_")"},
      {{PanelName::Transition}, R"(screen: "RegularLevelEndMenu_")"},
      {{PanelName::Rewards}, R"(screen: "RegularLevelEndMenu_RewardsPanel_")"},
      {{PanelName::Rewards, PanelName::Tutorial}, R"(screen: "RegularLevelEndMenu_Rewards/TutorialPanel_")"},
  };
  Watch("game_currency_change");
  for (const auto& [panels, screen] : cases) {
    ui.activePanels = panels;
    UserData::AddHint(1, GameCurrencyChangeReason::chest_single);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), screen);
    // Without this, front() would keep returning the screen of the first case.
    sent.clear();
  }
}

}  // namespace
}  // namespace Glimmet::Pexo

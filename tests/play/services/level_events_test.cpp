// What the analytics service hears of a level, as its stand-in logs it: names, order and types included.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet::Pexo {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

std::string LastEvent(std::string_view name) {
  const std::vector<std::string> events = SdkEvents("analytics", name);
  return events.empty() ? "" : events.back();
}

/// Each parameter as its name and the JSON type of its value.
std::string Signature(const std::string& event) {
  const auto parameters = nlohmann::ordered_json::parse(event.substr(event.find(' ')));
  std::string signature;
  for (const auto& [key, value] : parameters.items()) {
    signature += key + (value.is_string() ? ":text " : value.is_number_float() ? ":real " : ":int ");
  }
  return signature;
}

TEST(LevelEvents, CarryTheirParametersInOrder) {
  const std::string ofEveryLevel =
      "level_list_version:text level_id:text current_hint_count:int level_difference_count:int "
      "level_categories:text level_type:text level_details:text found_differences_indexes:text "
      "found_differences_indexes_1:text found_differences_hint_usages:text found_differences_hint_usages_1:text "
      "found_differences_times:text found_differences_times_1:text found_difference_count:int "
      "miss_click_positions:text miss_click_count:int ";
  Player player = Player::AtLevel(3);
  EXPECT_EQ(Signature(LastEvent("level_start")), "mode:text id:int " + ofEveryLevel);

  player.Miss().Press("Hint").Wait(1).Find().Wait(1).Win();
  EXPECT_EQ(Signature(LastEvent("level_advanced")),
            "mode:text id:int status:int dur:real " + ofEveryLevel +
                "used_hint_count:int fail_reason:text zoom_duration:real rewarded_count:int ");
  // The event is about the level that was won, as it stood before its progress was cleared.
  for (const char* part :
       {R"("id":2,"status":1,)", R"("current_hint_count":2,)", R"("level_type":"Chest")",
        R"("found_differences_hint_usages":"1/0/0/0/0/0")", R"("miss_click_count":1,"used_hint_count":1,)"}) {
    EXPECT_THAT(LastEvent("level_advanced"), HasSubstr(part));
  }
}

TEST(LevelEvents, TagTheLevelsAtWhichSomethingHappens) {
  using enum LevelType;
  // The shipped remote values: the gift at the second level, chests at 3, 8, 15, 25 and 37, the first full-screen ad
  // at the tenth and the first banner at the eleventh, ten built-in levels, hard ones from the tenth and very hard
  // ones from the twenty-fifth.
  const std::pair<int, std::vector<LevelType>> cases[] = {
      {0, {TutorialLevel}},   {1, {WelcomeGift}},
      {2, {Chest}},           {4, {None}},
      {8, {LastBinaryLevel}}, {9, {FirstInter, FirstHardLevel}},
      {10, {FirstBanner}},    {24, {Chest, FirstVeryHardLevel}},
      {31, {RateUs}},         {39, {NoAds}},
  };
  Player player = Player::BeforeLevel(2);
  for (const auto& [position, tags] : cases) {
    UserData::RegularLevel.Set(position);
    EXPECT_EQ(UserData::GetLevelType(), tags) << position;
  }
}

TEST(LevelEvents, PlayTimeLeavesOutPopupsAndTimeAway) {
  Player player = Player::AtLevel(4);
  player.Wait(2).Do("pause").Do("clock 100").Do("resume");
  player.Press("OpenSettings").Wait(20).Do("pause").Do("clock 100").Do("resume").Wait(20);
  player.Do("key Escape").Do("until status Gameplay").Wait(2).Miss(3).Do("until status LevelFail").Wait(1);
  EXPECT_THAT(LastEvent("level_advanced"), ContainsRegex(R"("status":-1,"dur":4\.)"));
}

TEST(LevelEvents, AResumedLevelKeepsItsEarlierFindsAndTheNextStartsClean) {
  Player player = Player::AtLevel(4);
  player.Find(2).Miss().Restart().Play().Wait(1);
  EXPECT_THAT(LastEvent("level_start"),
              AllOf(HasSubstr(R"("level_details":"1/)"), HasSubstr(R"("found_difference_count":2,)"),
                    HasSubstr(R"("miss_click_count":1)")));
  player.Win().Play().Wait(1);
  EXPECT_THAT(LastEvent("level_start"),
              AllOf(HasSubstr(R"("level_details":"0/)"), HasSubstr(R"("found_difference_count":0,)"),
                    HasSubstr(R"("miss_click_count":0)")));
}

TEST(LevelEvents, PassingTheLastLevelReportsTheSwitchToTheExplorerList) {
  Player player = Player::AtLevel(
      12,
      {R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[{"activationDate":"2025-01-01T00:00:00","levelCount":12}]})",
       "backend.remote_config.PEXO_first_session_rate_us_level=99", "sdk.mediation.fail=load"});
  player.Win().Do("until status MainMenu").Wait(1);
  EXPECT_THAT(LastEvent("last_level_played"), HasSubstr(R"("level":12,)"));
  EXPECT_THAT(LastEvent("Explorer"),
              AllOf(HasSubstr(R"("regular_to_explorer":1,)"), HasSubstr(R"("is_explorer":"True")")));
}

}  // namespace
}  // namespace Glimmet::Pexo

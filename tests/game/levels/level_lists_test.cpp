/*
 * Checks how level lists are generated, parsed, named and chosen at start-up. The earlier tests
 * call the list functions directly with fixed input. The LevelLists tests run the whole pipeline,
 * publish lists to the local server and restart, because a list downloaded in one session may take
 * effect in the next. The timeline and the session count are read at start-up, so they are set
 * before the start they are meant for.
 */
#include "engine/base/subtractive_random.h"
#include "engine/net/network.h"
#include "engine/scene/time.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/levels/lists/explorer_list.h"
#include "game/levels/pipeline_fixture.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

// Running the ids together stays unambiguous because those of ListOfLetters are single letters.
std::string IDs(const LevelList& list) {
  std::string ids;
  for (const LevelInfo& entry : list.levels) ids += entry.levelID;
  return ids;
}

TEST(ExplorerList, DrawsTheSameNumbersEverywhere) {
  const auto draws = [](int seed) {
    SubtractiveRandom random(seed);
    std::vector<int> numbers(6);
    for (int& number : numbers) number = random.Next(100);
    return numbers;
  };
  // The exact numbers are pinned because a shuffle from a given seed keeps its order only as long
  // as the same numbers are drawn.
  EXPECT_THAT(draws(0), ElementsAre(72, 81, 76, 55, 20, 55));
  EXPECT_THAT(draws(-2), ElementsAre(77, 40, 16, 98, 10, 30));
  // INT32_MIN has no positive counterpart in 32 bits, so it shares the sequence of INT32_MAX.
  EXPECT_EQ(draws(INT32_MIN), draws(INT32_MAX));
  EXPECT_THAT(Shuffle({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 1),
              ElementsAre("6", "8", "4", "1", "9", "7", "5", "3", "0", "2"));
}

TEST(ExplorerList, ShufflesEachQuarterTwiceAndBorrowsTheFirstCounts) {
  // The list comes out twice, mixed within quarters. For 9 levels a quarter is 9 / 4 = 2 and the
  // last one takes the remaining 3, so the second round reads BA DC FE HIG. In these cases the
  // first round keeps its order, and 3 levels, too few for quarters, are simply repeated.
  const std::pair<int, std::string> cases[] = {{1, "AA"},
                                               {3, "ABCABC"},
                                               {10, "ABCDEFGHIJBADCFEHGJI"},
                                               {9, "ABCDEFGHIBADCFEHIG"},
                                               {12, "ABCDEFGHIJKLBCAEFDHIGKLJ"}};
  for (const auto& [count, ids] : cases) EXPECT_EQ(IDs(CreateExplorerLevelList(ListOfLetters(count))), ids);

  const LevelList explorer = CreateExplorerLevelList(ListOfLetters(10));
  for (int i = 0; i < explorer.Count(); ++i) {
    // A quarter of ten is two, so the counts 3 and 4 of A and B repeat over all twenty entries:
    // entry 9 is J and gets 3 + 9 % 2 = 4 in place of its own 12. Reversed pictures belong to the
    // first round.
    EXPECT_EQ(explorer.levels[i].differenceCount, 3 + i % 2);
    EXPECT_EQ(explorer.levels[i].reverseImage, i < 10);
  }
}

TEST(LevelListDocument, IsRejectedWhenEmptyOrWithAnUnsafeId) {
  // An unknown field is dropped and absent ones get defaults, so a list with additional fields
  // still loads.
  EXPECT_EQ(LevelList::Parse(R"({"levels":[{"levelID":"a b","new":1}]})").value().ToDocument(),
            R"({"levels":[{"levelID":"a b","differenceCount":0,"reverseImage":false,"indexes":[]}]})");
  for (const char* bad :
       {"", "<html>", "{}", R"({"levels":[]})", R"({"levels":[{}]})", R"({"levels":[{"levelID":5}]})"}) {
    EXPECT_FALSE(LevelList::Parse(bad)) << bad;
  }
  // Ids end up in file names and in level object names, where separators and underscores would be
  // misread. One bad id rejects the whole list, even beside a good entry. The longest id accepted
  // here has 237 characters.
  for (const std::string& id : std::initializer_list<std::string>{".", "..", "a/b", "a\\b", "a_b", "a\nb",
                                                                  std::string(238, 'a'), std::string(5000, 'a')}) {
    EXPECT_FALSE(LevelList::Parse(LevelList{{{"good"}, {id}}}.ToDocument())) << id;
  }
  EXPECT_TRUE(LevelList::Parse(LevelList{{{"good"}, {std::string(237, 'a')}}}.ToDocument()));
}

TEST(LevelListKey, FollowsTheTestersSwitchesBeforeTheVariant) {
  TestApp app;
  struct Case {
    int variant;
    bool useDevList, useTestList;
    const char* key;
  };
  // The rows climb in precedence: a variant other than 0 adds its suffix, the test switch
  // overrides the variant, and the dev switch overrides both.
  for (const Case& c :
       {Case{0, false, false, "regularLevelList.json"}, Case{3, false, false, "regularLevelList_v3.json"},
        Case{3, false, true, "regularLevelList_test.json"}, Case{3, true, true, "regularLevelList_dev.json"}}) {
    *GameData::PEXO_regular_level_list_variant = c.variant;
    UserData::UseDevList.Set(c.useDevList);
    UserData::UseTestList.Set(c.useTestList);
    EXPECT_EQ(LevelListMechanism::GetLevelListAWSPath(GameMode::Regular),
              std::string("production/levellists/") + c.key);
  }
}

using LevelLists = PipelineFixture;

TEST_F(LevelLists, TheFirstSessionAdoptsTheDownloadAndLaterOnesKeepItForTheNextStart) {
  UserData::SessionCountAllVersions.Set(1);
  PublishList(ListOfLetters(20));
  Start();
  app.Wait(1);
  // The name of a downloaded list carries its length, 20, and a UTC time, where the built-in list
  // has the words "built-in".
  EXPECT_THAT(LevelListMechanism::LevelListName(), testing::MatchesRegex("v0_20_....-..-..T..:..:..Z"));
  EXPECT_FALSE(Timer::IsMultipleTimeActive("Regular"));

  UserData::SessionCountAllVersions.Set(2);
  PublishList(ListOfLetters(24));
  Restart();
  app.Wait(1);
  // In a later session the new list is saved, but the one in use stays, so levels do not shift
  // during play.
  EXPECT_EQ(Lists().RegularLevelList().Count(), 20);
  Restart();
  EXPECT_EQ(Lists().RegularLevelList().Count(), 24);
}

TEST_F(LevelLists, TheFirstSessionWaitsOneSecondOfflineAndSevenOnline) {
  UserData::SessionCountAllVersions.Set(1);
  Network::SetReachable(false);
  Start();
  // Start returns soon after the list is ready, so the elapsed time is the length of the wait. No
  // list is published in this test, so online no download can cut the seven seconds short.
  EXPECT_NEAR(Time::Elapsed(), 1, 0.1);
  EXPECT_EQ(LevelListMechanism::LevelListName(), "v0_12_built-in");
  Restart();
  EXPECT_NEAR(Time::Elapsed(), 7, 0.1);
}

TEST_F(LevelLists, ABadDownloadIsNotSavedAndAnUnreadableFileCostsNoProgress) {
  PublishList(ListOfLetters(20));
  Start();
  app.Wait(1);
  Publish("production/levellists/regularLevelList.json", "<html>");
  UserData::RegularLevel.Set(18);
  Restart();
  app.Wait(1);
  EXPECT_FALSE(Timer::IsMultipleTimeActive("Regular"));
  Restart();
  EXPECT_EQ(Lists().RegularLevelList().Count(), 20);

  // The server still has the bad list, so nothing repairs the file and the 12 built-in levels
  // serve. Level 18 lies past them, hence an explorer level is played. The second run shows that
  // the saved 18 was not lowered by the first.
  ASSERT_TRUE(Files::Write(Strings::LocalPaths::localLevelLists() + "regularLevelList.json", "{\"lev"));
  for (int run = 0; run < 2; ++run) {
    Restart();
    EXPECT_EQ(Play().GetNode().Name(), "A_Regular_Explorer_0");
    EXPECT_EQ(UserData::RegularLevel(), 18);
  }
}

TEST_F(LevelLists, TheTimelineCutsTheListAndCountsDownToTheNextRelease) {
  const DateTime release = DateTime::Now().AddHours(29.5);
  // The first entry lies in the future, so the count of 10 is in force and the smaller ones after
  // it do not apply.
  timeline = {{{release.ToString(), 11}, {"2020-01-01T00:00:00Z", 10}, {"2020-01-01T00:00:00", 5}, {"", 4}}};
  UserData::RegularLevel.Set(12);
  UserData::ExplorerLevel.Set(8);
  Start();
  // Regular progress of 12 comes back by 2 to the cut length, and explorer progress rises by 2
  // from 8.
  EXPECT_EQ(UserData::RegularLevel(), 10);
  EXPECT_EQ(UserData::ExplorerLevel(), 10);
  EXPECT_EQ(Lists().GetLoopCount(false), 2);
  // 29.5 hours are 1 day and 5 full hours, with the half hour dropped. Moving the clock by 30
  // hours then passes the release.
  EXPECT_THAT(Lists().CheckUpdateListTime(), testing::FieldsAre(1, 5, false));
  app.clock.ShiftWallClock(30 * 3600);
  EXPECT_THAT(Lists().CheckUpdateListTime(), testing::FieldsAre(0, 0, true));

  // A count of 0 cuts nothing, so the 12 built-in levels are back. Start hands the timeline over,
  // hence the restart.
  timeline = {{{"", 0}}};
  Restart();
  EXPECT_EQ(Lists().RegularLevelList().Count(), 12);
  EXPECT_EQ(Lists().GetLoopCount(true), 1);
  EXPECT_THAT(Lists().CheckUpdateListTime(), testing::FieldsAre(0, 0, false));
}

TEST_F(LevelLists, ATesterGetsTheTestListUncutAndAtOnce) {
  timeline = {{{"", 10}}};
  Publish("production/levellists/regularLevelList_test.json", ListOfLetters(14).ToDocument());
  Start();
  UserData::UseTestList.Set(true);
  bool isAdopted = false;
  Lists().DownloadListForAdmin([&] { isAdopted = true; });
  ASSERT_TRUE(app.StepUntil([&] { return isAdopted; }));
  // All 14 levels remain, although the timeline allows 10.
  EXPECT_EQ(LevelListMechanism::LevelListName(), "testList_14_");
  // A tester's list gets 20 differences where the published entry has 3, but the level can show no
  // more than the ten in its bundle.
  EXPECT_EQ(Lists().RegularLevelList().levels[0].differenceCount, 20);
  EXPECT_EQ(Play().originalDifferences.size(), 10u);

  UserData::UseDevList.Set(true);
  Publish("production/levellists/regularLevelList_dev.json", ListOfLetters(13).ToDocument());
  // The flag serves both downloads and has to be lowered, or the wait below would end before the
  // second list arrives.
  isAdopted = false;
  Lists().DownloadListForAdmin([&] { isAdopted = true; });
  ASSERT_TRUE(app.StepUntil([&] { return isAdopted; }));
  EXPECT_EQ(LevelListMechanism::LevelListName(), "devList_13_");
}

}  // namespace
}  // namespace Glimmet::Pexo

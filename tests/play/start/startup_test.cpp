/*
 * Plays the game's start-up, its holds in the background and its error log through a scripted
 * player, then reads the results from the store, the user data, the recorded SDK calls and the log
 * files. Most cases first step until preloading has finished, because holds and remote values
 * behave differently before that point. A restart begins a new run on the same store, which is how
 * the cases tell what is done once from what is done at each launch. Listeners are added before
 * the steps whose events they record.
 */
#include <gmock/gmock.h>

#include "drive/reports.h"
#include "engine/assets/folders.h"
#include "engine/audio/audio.h"
#include "engine/base/engine_log.h"
#include "engine/base/fatal_error.h"
#include "engine/base/system/files.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/preload_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/error_handler.h"
#include "play/player.h"
#include "support/sdk_log.h"
#include "support/temp_folder.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Steps the game until preloading is over, with a limit of 30, and hands the same player back so
// that calls can be chained. A timeout is recorded as a failure but does not stop the test.
Player& Started(Player& player) {
  EXPECT_TRUE(player.Host().StepUntil(PreloadManager::HasFinished, 30));
  return player;
}

TEST(StartUp, AFirstStartOpensTheTutorialAndALaterLevelTheMainMenu) {
  Player player;
  std::vector<GameStatus> statuses;
  // Added before the first step, so that the list begins with the very first transition.
  Actions::OnGameStatusChanged.Add([&](GameStatus status) { statuses.push_back(status); });
  player.Do("until status Gameplay");
  EXPECT_THAT(statuses,
              ElementsAre(GameStatus::Transition, GameStatus::Preload, GameStatus::Transition, GameStatus::Gameplay));

  // The stored level alone makes the next launch a returning player's, which ends in the main menu
  // instead of the tutorial.
  UserData::RegularLevel.Set(1);
  player.Restart().Do("until status MainMenu");
  EXPECT_GT(UserData::PreloadTimeAvg(), 0);
}

TEST(StartUp, ATapOnALevelNotificationOpensTheMainMenuWhileTheLevelCannotBeHad) {
  Player player = Player::BeforeLevel(5, {"sdk.java.notification_permission=allowed"});
  player.Wait(5).Do("focus off");
  int invitation = 0;
  const Drive::Json report = Drive::NotificationsReport();
  for (const Drive::Json& entry : report["notifications"]) {
    // Whole division picks the ids from 100000 to 109999, so 100005 matches and 110000 does not.
    // If none matches, the 0 stays and the assertion below stops the test.
    if (entry["from"] == "game" && entry["id"].get<int>() / 10000 == 10) invitation = entry["id"];
  }
  ASSERT_NE(invitation, 0);
  // A level far past those on the device, and a phone that is offline when the tap opens the game.
  UserData::RegularLevel.Set(40);
  std::vector<GameStatus> statuses;
  Actions::OnGameStatusChanged.Add([&](GameStatus status) { statuses.push_back(status); });
  player.Do(fmt::format("notification {}", invitation)).Do("network off");
  // The extra wait after the menu gives a late jump into the level time to show up in the list.
  player.Do("until status MainMenu 60").Wait(2);

  EXPECT_THAT(statuses, testing::Not(testing::Contains(GameStatus::Gameplay)));
  EXPECT_EQ(player.State().menu, "Main");
}

TEST(StartUp, TheStartPackComesOnceEvenWhenTheFirstStartIsCutShort) {
  Player player;
  player.Do("step 1");
  // After one frame the session is already counted but no hints are given, so the session count
  // cannot serve as the sign that the pack was paid.
  ASSERT_EQ(UserData::SessionCountAllVersions(), 1);
  ASSERT_EQ(UserData::GetHintAmount(), 0);
  Started(player.Restart());
  // The first full start pays the 3 hints that the cut one missed. A second one that paid again
  // would make 6.
  Started(player.Restart());
  EXPECT_EQ(UserData::GetHintAmount(), 3);
}

TEST(StartUp, AFirstStartWithoutANetworkWaitsOnlySoLongForRemoteValues) {
  Player player;
  // The limit of 15 is part of the test: start-up must give up on the fetch and open the level
  // within it.
  player.Do("network off").Do("until status Gameplay 15");
  EXPECT_EQ(UserData::FetchRCCount(), 0);
  EXPECT_EQ(UserData::GetHintAmount(), 3);
}

TEST(StartUp, UnusableRemoteValuesFallBackToTheBuiltInOnes) {
  // Each value is unusable in its own way, such as a number of 0, a word for a number, a null, a
  // list that is too short or an empty object. Only the last one is good.
  Player player({"backend.remote_config.PEXO_health=0", "backend.remote_config.PEXO_max_zoom=far",
                 R"(backend.remote_config.PEXO_chest_interval={"chestIntervals":[3],"loopIntervalCount":2})",
                 "backend.remote_config.PEXO_chest_hint_amounts=null", "backend.remote_config.PEXO_economy_segment=[1]",
                 "backend.remote_config.PEXO_level_difficulty={}", "backend.remote_config.PEXO_rate_us_level=77"});
  Started(player);
  // The good value proves that the remote values did arrive; without it, the built-in ones below
  // would also pass after a failed fetch.
  EXPECT_EQ(*GameData::PEXO_rate_us_level, 77);
  EXPECT_EQ(*GameData::PEXO_health, 3);
  EXPECT_EQ(*GameData::PEXO_max_zoom, 3);
  EXPECT_THAT(GameData::PEXO_chest_interval->chestIntervals, ElementsAre(3, 5, 7, 10, 12));
  EXPECT_THAT(GameData::PEXO_chest_hint_amounts->hintAmounts, ElementsAre(2, 3, 4, 5, 6));
  EXPECT_EQ(GameData::PEXO_economy_segment->size(), 7u);
  EXPECT_GT(GameData::PEXO_level_difficulty->hard_interval, 0);
}

TEST(StartUp, ALateFetchReplacesOnlyTheTimelineAndOnlyWithAReadableOne) {
  const auto timelineOf = [](int levelCount) {
    // Doubled braces come out of the format as single ones, and the lone pair takes the level
    // count.
    return fmt::format(R"({{"regularLevelTimeline":[{{"activationDate":"2025-01-01T00:00:00","levelCount":{}}}]}})",
                       levelCount);
  };
  // Only a late fetch names the player and says whether a tester plays.
  const auto identified = [] {
    return std::ranges::count_if(SdkCalls("analytics", "user_property"), [](const std::string& call) {
      return call.find(R"("IsAdmin","value":"False")") != std::string::npos;
    });
  };
  Player player;
  Started(player);
  // The first launch got its values in time, so nothing has been sent by a late fetch yet.
  EXPECT_EQ(identified(), 0);
  const auto restartWith = [&](const std::string& timeline, int health) {
    // The overrides belong to the host's launch options, so they must be set before the restart
    // that is to use them.
    player.Host().options.launch.overrides = {"backend.remote_config.PEXO_regular_level_timeline=" + timeline,
                                              fmt::format("backend.remote_config.PEXO_health={}", health)};
    // A day later, so that the last fetch is not fresh enough to be used again.
    Started(player.Restart(24 * 3600)).Wait(1);
    return GameData::PEXO_regular_level_timeline->regularLevelTimeline.at(0).levelCount;
  };

  EXPECT_EQ(restartWith(timelineOf(20), 5), 20);
  // The late fetch brought a health of 5 as well, but the running game keeps 3; only the timeline
  // changes at once.
  EXPECT_EQ(*GameData::PEXO_health, 3);
  EXPECT_EQ(identified(), 1);
  // The unreadable timeline leaves the 20 of the run before in place, while the health of 5
  // fetched then now takes effect.
  EXPECT_EQ(restartWith("{broken", 5), 20);
  EXPECT_EQ(*GameData::PEXO_health, 5);
}

TEST(StartUp, AMainSceneThatCannotBeBuiltEndsTheRun) {
  const TempFolder folder;
  AppDefinition app = App::Assemble();
  // The exception from the scene's builder must come out of the host as a fatal error, rather than
  // leave a run without its main scene.
  app.scenes[1].build = [] { throw std::runtime_error("broken"); };
  Drive::ScriptedHost host({.launch = {.dataFolder = folder / "data"}}, app);
  EXPECT_THROW(host.Wait(30), FatalError);
}

TEST(Hold, SavesTheWholeSecondsOnlineAndCountsOnFromTheRest) {
  Player player;
  player.Do("until status Gameplay").Wait(10.5);
  // Nothing is saved while play goes on; the pause below writes the seconds.
  ASSERT_EQ(Store::GetInt("PEXO_OnlineTimeSave"), 0);
  const int online = UserData::GetOnlineTime();
  EXPECT_GE(online, 10);

  player.Do("pause").Do("resume");
  EXPECT_EQ(Store::GetInt("PEXO_OnlineTimeSave"), online);
  EXPECT_NEAR(UserData::GetOnlineTime(), online, 1);
  EXPECT_EQ(UserData::GetOfflineTime(), 0);
}

TEST(Hold, FreezesTimeAndSoundOnlyOnceStartUpHasFinished) {
  Player player;
  std::vector<std::string> events;
  const auto record = [&](StaticEvent<>& event, std::string name) {
    // The name is copied into the listener because the parameter is gone once this call returns,
    // while the list outlives it and is taken by reference.
    event.Add([&events, name] { events.push_back(name); });
  };
  record(Actions::OnAppHoldStart, "start");
  record(Actions::OnAppHoldStartNoRestriction, "start, always");
  record(Actions::OnAppHoldEnd, "end");
  record(Actions::OnAppHoldEndNoRestriction, "end, always");
  // A scale other than 1 shows that a resume restores the former value instead of setting a fixed
  // one.
  UserData::CurrentTimeScale.Set(2);
  player.Do("step 1");
  events.clear();
  player.Do("pause");
  // During start-up a pause leaves the scale alone and raises only the event without restriction.
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_THAT(events, ElementsAre("start, always"));

  Started(player.Do("resume")).Wait(1.6);
  // Drops the end event that the resume during start-up has raised.
  events.clear();
  player.Do("pause");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Audio::IsPaused());
  EXPECT_EQ(Store::GetInt(Strings::PlayerPrefs::OnlineTimeSave), 3);
  player.Do("resume");
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_FALSE(Audio::IsPaused());
  EXPECT_THAT(events, ElementsAre("start", "start, always", "end", "end, always"));
}

TEST(Hold, CarriesTheFractionOfASecondOnlineOverToTheNextSave) {
  Player player;
  Started(player.Do("step 1"));
  // A check answers within two seconds; from then on the game counts as online.
  player.Wait(2.5).Do("pause").Do("resume");
  const int saved = Store::GetInt(Strings::PlayerPrefs::OnlineTimeSave);
  // Four visits of half a second make 2 whole seconds. If each save dropped its fraction the total
  // would not move, and if each rounded up it would grow by 4.
  for (int visit = 0; visit < 4; ++visit) player.Wait(0.5).Do("pause").Do("resume");
  EXPECT_EQ(Store::GetInt(Strings::PlayerPrefs::OnlineTimeSave), saved + 2);
  EXPECT_EQ(UserData::GetOnlineTime(), saved + 2);
}

TEST(Hold, CountsTheTimeOnEachSideOfAChangeOfConnection) {
  Player player;
  player.Do("until status Gameplay").Wait(3);
  const int online = UserData::GetOnlineTime();
  const int offline = UserData::GetOfflineTime();
  // A check every two seconds notices each change.
  player.Do("network off").Wait(10).Do("network on").Wait(10);
  // A change may go unnoticed for up to two seconds, which shifts that much time from one count to
  // the other; the tolerance leaves room for this.
  EXPECT_NEAR(UserData::GetOfflineTime() - offline, 10, 2.5);
  EXPECT_NEAR(UserData::GetOnlineTime() - online, 10, 2.5);
}

TEST(SessionMilestones, AreReportedOnceEachOverAllRuns) {
  Player player;
  // The first run passes 1 and 5 seconds, and the second reaches 10 in the total of 14. The second
  // run is itself longer than 5 seconds, yet repeats neither earlier milestone.
  player.Wait(7).Restart().Wait(7);
  EXPECT_THAT(SdkEvents("analytics", "TimeSpent"),
              ElementsAre(HasSubstr(R"("time_spent":1.0,)"), HasSubstr(R"("time_spent":5.0,)"),
                          HasSubstr(R"("time_spent":10.0,)")));
}

TEST(Owe, TheGiftIsOwedOnceWhenTheRegularListEndsOnItsLevel) {
  Player player;
  Started(player);
  UserData::RegularLevel.Set(*GameData::PEXO_welcome_gift_level);
  UserData::AddOwe();
  UserData::ExplorerLevel.Set(2);
  // The second call comes with the regular level still on the gift level, and the amount owed must
  // not double.
  UserData::AddOwe();
  EXPECT_EQ(UserData::IsThereOwe(), *GameData::PEXO_welcome_gift_hint_amount);
}

TEST(ErrorHandler, KeepsADailyLogWithoutChatterAndTestersErrorsApart) {
  Player player({"app.version=1.2.3"});
  player.Do("step 1");
  EngineLog::Warning("a warning");
  EngineLog::Error("an error");
  EngineLog::Info("Now Invoking event: OnInterstitial");
  // The pause writes the collected lines to the files, so they can be read without further play.
  player.Do("pause");

  const std::string folder = Strings::LocalPaths::adminPath();
  EXPECT_THAT(Files::Read(folder + ErrorHandler::Instance->LogsName()).value(),
              AllOf(HasSubstr(" - a warning\n"), HasSubstr(" - an error\n"), Not(HasSubstr("OnInterstitial"))));
  EXPECT_THAT(Files::Read(folder + "errorLogs.txt").value(),
              AllOf(HasSubstr("\nan error\n"), Not(HasSubstr("warning"))));
}

TEST(ErrorHandler, WritesTheDailyLogOutWithinASecondOfPlay) {
  Player player;
  Started(player);
  const std::string file = Strings::LocalPaths::adminPath() + ErrorHandler::Instance->LogsName();
  // The second round shows that writing goes on after the first time.
  for (const std::string line : {"first line", "second line"}) {
    EngineLog::Info(line);
    player.Do("wait 1.1");
    // A file that is not there yet reads as empty text and fails the check instead of ending the
    // test with an exception.
    EXPECT_THAT(Files::Read(file).value_or(""), HasSubstr(line));
  }
}

TEST(ErrorHandler, UploadsTheDailyLogAndCapturesAgainAfterwards) {
  Player player;
  Started(player);
  const std::string name = ErrorHandler::Instance->LogsName();
  EngineLog::Info("line before");
  const Task<> upload = ErrorHandler::Instance->UploadLogs("tag_");
  // Logged while the upload is under way, and expected to be missing from the new local log.
  EngineLog::Info("line meanwhile");
  // The next line must wait for the upload to end, because capturing starts again only then.
  ASSERT_TRUE(player.Host().StepUntil([&] { return upload.IsDone(); }, 30));
  EngineLog::Info("line after");
  player.Do("pause");

  EXPECT_THAT(Files::Read(Folders::Persistent() / "uploads/admin/logs" / ("tag_" + name)).value(),
              HasSubstr("line before"));
  EXPECT_THAT(Files::Read(Strings::LocalPaths::adminPath() + name).value(),
              AllOf(HasSubstr("line after"), Not(HasSubstr("line meanwhile"))));
}

}  // namespace
}  // namespace Glimmet::Pexo

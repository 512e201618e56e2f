// The game's local notifications over days of simulated clock, as the phone holds them.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/reports.h"
#include "engine/assets/folders.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/device/notifications/notification_manager.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/notifications/notification_controller_android.h"
#include "game/services/notifications/screen_shot_controller.h"
#include "game/services/sdk_manager.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const char* const kAllowed = "sdk.java.notification_permission=allowed";

/// The game's own notifications on the phone, by fire time.
std::vector<Drive::Json> GameNotifications() {
  std::vector<Drive::Json> game;
  const Drive::Json report = Drive::NotificationsReport();
  for (const Drive::Json& entry : report["notifications"])
    if (entry["from"] == "game") game.push_back(entry);
  return game;
}

/// `length` cuts them down to the hour, say.
std::vector<std::string> FireTimes(size_t length = std::string::npos) {
  std::vector<std::string> times;
  for (const Drive::Json& entry : GameNotifications())
    times.push_back(entry["fire"].get<std::string>().substr(0, length));
  return times;
}

/// Past the tutorial, on the main menu, with the pictures of the level taken.
Player Away(std::vector<std::string> settings = {kAllowed}) {
  Player player = Player::BeforeLevel(5, std::move(settings));
  player.Wait(5).Do("focus off");
  return player;
}

TEST(Notifications, ArePlacedByThePatternFromTheHourTheSessionBegan) {
  // The built-in pattern: six, at the session's own hour and minute (14:05), 1, 2, 4, 7 and 7 days apart. The delay
  // that reaches the phone is in whole seconds, counted from the moment of planning.
  Player player = Away();
  EXPECT_THAT(FireTimes(), ElementsAre("2026-03-08T14:04:59", "2026-03-09T14:04:59", "2026-03-11T14:04:59",
                                       "2026-03-15T14:04:59", "2026-03-22T14:04:59", "2026-03-29T14:04:59"));
  const std::vector<Drive::Json> planned = GameNotifications();
  for (size_t position = 0; position < planned.size(); ++position) {
    const int id = planned[position]["id"];
    EXPECT_EQ(id / 10000, 10);
    EXPECT_EQ(id % 100, static_cast<int>(position));
    // The set of three current-level texts repeats in its order.
    if (position >= 3) EXPECT_EQ(id / 100, planned[position - 3]["id"].get<int>() / 100);
    EXPECT_THAT(planned[position]["title"].get<std::string>() + planned[position]["text"].get<std::string>(),
                HasSubstr("5"));
  }
}

TEST(Notifications, CarryPicturesOfTheCurrentLevelUntilItIsWonAndOfTheNextAfterIt) {
  Player player = Away();
  const Drive::Json first = GameNotifications().at(0)["pictures"];
  const std::optional<std::string> large = Files::Read(first["large"].get<std::string>());
  ASSERT_TRUE(large);
  EXPECT_EQ(Files::Read(first["big"].get<std::string>()), large);
  const std::optional<Picture> picture = Picture::Decode(*large);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 1650);
  EXPECT_EQ(picture->Height(), 1100);
  EXPECT_TRUE(Files::Exists(first["small"].get<std::string>()));

  // Won: the set invites to the next level, with the picture that was taken of it as the next one.
  player.Do("focus on").Play().Win().Wait(3).Do("focus off");
  const Drive::Json next = GameNotifications().at(0);
  EXPECT_THAT(next["pictures"]["big"].get<std::string>(), HasSubstr("bigPictureRegularNextLevel.png"));
  EXPECT_NE(Files::Read(next["pictures"]["big"].get<std::string>()), large);
  EXPECT_EQ(next["id"].get<int>() / 100 % 100 / 10, 1) << "a next-level type is 11 to 20";
}

// The levels are announced again after every build; a level already pictured in its role is not drawn again.
TEST(Notifications, ALevelIsPicturedOnceARunInEachRole) {
  Player player = Away();
  const std::string current = GameNotifications().at(0)["pictures"]["big"].get<std::string>();
  const std::string next = Replace(current, "Current", "Next");
  ASSERT_TRUE(Files::Delete(current) && Files::Delete(next));
  using Pexo::LevelCreateMechanism;
  Pexo::Actions::OnRegularCurrentLevelLoaded.Raise(LevelCreateMechanism::GetLevelName(Pexo::GameMode::Regular, 0));
  Pexo::Actions::OnRegularNextLevelLoaded.Raise(LevelCreateMechanism::GetLevelName(Pexo::GameMode::Regular, 1));
  player.Wait(5);
  EXPECT_FALSE(Files::Exists(current));
  EXPECT_FALSE(Files::Exists(next));
}

TEST(Notifications, APictureThatCannotBeTakenHoldsUpNoLaterOne) {
  Player player = Away();
  const std::string next = Replace(GameNotifications().at(0)["pictures"]["big"].get<std::string>(), "Current", "Next");
  player.Restart(60);
  ASSERT_TRUE(Files::Delete(next));
  ASSERT_TRUE(player.Host().StepUntil([] { return bool(Pexo::LevelListMechanism::Instance); }, 10));
  // The level after the current one is announced before it is built, so there is nothing to picture.
  Pexo::Actions::OnRegularNextLevelLoaded.Raise("ghost_Regular_Regular_5");
  player.Do("until status MainMenu 60").Wait(10);
  EXPECT_TRUE(Files::Exists(next)) << "the next level is pictured all the same";
}

TEST(Notifications, ACaptureCutShortWhenItsControllerGoesLeavesNothingBehind) {
  Player player = Away();
  // The next run takes the pictures again; the controller goes while the level's copy waits to be drawn.
  player.Restart(60);
  Ref<Pexo::ScreenShotController> controller;
  const auto capturing = [&] {
    for (Node* root : {&SceneTree::Get().PersistentRoot(), &SceneTree::Get().SceneRoot()}) {
      if (!controller) controller = root->GetInChildren<Pexo::ScreenShotController>();
    }
    return controller && controller->ssBase && controller->ssBase->ChildCount() > 0;
  };
  ASSERT_TRUE(player.Host().StepUntil(capturing, 60));
  const Ref<Node> base = controller->ssBase;
  const Ref<Camera> camera = controller->ssCamera;
  controller->Remove();
  player.Do("step 3");
  EXPECT_FALSE(controller);
  EXPECT_EQ(base->ChildCount(), 0) << "the level's copy is gone";
  EXPECT_FALSE(camera->IsEnabled());
  player.Do("until status MainMenu 60").Play().Win();
}

TEST(Notifications, ThePermissionReadsAsThePhoneHoldsIt) {
  using Pexo::NotificationStatus;
  const std::pair<const char*, NotificationStatus> cases[] = {
      {kAllowed, NotificationStatus::Accepted},
      {"sdk.java.notification_permission=denied", NotificationStatus::Declined},
      {"sdk.java.notification_answer=ask", NotificationStatus::Undetermined}};
  for (const auto& [setting, status] : cases) {
    Player player = Player::BeforeLevel(5, {setting});
    EXPECT_EQ(Pexo::SDKManager::Notification::GetPermissionStatus(), status) << setting;
  }
}

TEST(Notifications, AreCancelledWhenTheGameIsBackInFocusAndNotPlannedWithoutPermission) {
  Player player = Away();
  ASSERT_THAT(GameNotifications(), SizeIs(6));
  player.Do("focus on");
  EXPECT_THAT(GameNotifications(), IsEmpty());

  Player refused = Away({"sdk.java.notification_permission=denied"});
  EXPECT_THAT(GameNotifications(), IsEmpty());
}

TEST(Notifications, ATapOpensTheGameOnTheInvitedLevelAndIsReported) {
  Player player = Away();
  const Drive::Json second = GameNotifications().at(1);
  const int id = second["id"];
  player.Do(fmt::format("notification {}", id)).Do("until status Gameplay 60").Wait(2);
  std::vector<std::string> returns = SdkEvents("analytics", "Notification");
  std::erase_if(returns, [](const std::string& event) { return !event.starts_with("Notification {"); });
  EXPECT_THAT(returns,
              ElementsAre(HasSubstr(fmt::format(R"("notification_id":{},"notification_order":1)", id / 100 % 100))));

  EXPECT_TRUE(Pexo::NotificationControllerAndroid::IsReturnedByUsingNotification());
  EXPECT_EQ(Pexo::NotificationControllerAndroid::GetReturnedNotificationID(), id);

  // Started the usual way, the same player is shown the main menu.
  player.Restart().Do("until status MainMenu 60");
  EXPECT_FALSE(Pexo::NotificationControllerAndroid::IsReturnedByUsingNotification());
  EXPECT_EQ(Pexo::NotificationControllerAndroid::GetReturnedNotificationID(), 0);
  EXPECT_THROW(player.Do("notification 123456"), std::runtime_error);
}

TEST(Notifications, ThePermissionIsReportedAsItIsAskedAnsweredAndFoundRefused) {
  using Vorn::Ostrel::Tools::NotificationManager;
  Player player = Player::BeforeLevel(2, {"sdk.java.notification_answer=deny"});
  player.Wait(3);
  std::vector<std::string> reported = SdkEvents("analytics", "notification_status");
  ASSERT_THAT(reported, SizeIs(testing::Ge(2)));
  EXPECT_EQ(reported[0], R"(notification_status {"status":0})");
  EXPECT_EQ(reported.back(), R"(notification_status {"status":-1})");

  // Asked again once refused, the game is told so at once, and no prompt follows.
  int called = 0;
  NotificationManager::RequestPermission([&] { ++called; }, false);
  player.Wait(3);
  EXPECT_EQ(called, 0);
  reported = SdkEvents("analytics", "notification_status");
  EXPECT_EQ(reported.back(), R"(notification_status {"status":-2})");
  EXPECT_THAT(SdkCalls("java", "permissionAnswered"), SizeIs(1));
}

TEST(Notifications, ThoseThatFiredWhileTheGameWasAwayAreReportedAsSeen) {
  Player player = Away();
  const std::vector<Drive::Json> planned = GameNotifications();
  // Back two and a half days later: the first two have fired.
  player.Restart(2.5 * 86400).Do("until status MainMenu 60").Wait(2);
  const auto type = [&](size_t position) { return planned[position]["id"].get<int>() / 100 % 100; };
  EXPECT_THAT(SdkEvents("analytics", "NotificationSeen"),
              ElementsAre(testing::StartsWith(fmt::format(
                  R"(NotificationSeen {{"notification_order":"0/1","notification_id":"{}/{}")", type(0), type(1)))));
}

TEST(Notifications, SwitchedOffRemotelyTheFrameworkSchedulesNothingFromTheNextStart) {
  using Vorn::Ostrel::Tools::NotificationManager;
  Player player = Player::BeforeLevel(5, {kAllowed, R"(backend.remote_config.OSK_notification={"enabled": 0})"});
  // The first start has only the built-in switch, which is on.
  EXPECT_NE(NotificationManager::CreateSingleNotification("Chest", "Open it", DateTime::Now().AddHours(1), "chest"), 0);
  player.Restart().Do("until status MainMenu 60");
  EXPECT_EQ(NotificationManager::CreateSingleNotification("Chest", "Open it", DateTime::Now().AddHours(2), "chest"), 0);
  const Drive::Json report = Drive::NotificationsReport();
  EXPECT_TRUE(std::ranges::none_of(report["notifications"], [](const Drive::Json& n) {
    return n["from"] == "framework";
  })) << "the start cleared what the framework had left";
}

TEST(Notifications, AFrameworkReminderRepeatsFromTomorrowAtTheUsualMinuteAndANewScheduleReplacesIt) {
  using Vorn::Ostrel::Tools::NotificationManager;
  Player player = Player::BeforeLevel(5, {kAllowed});
  const auto reminders = [] {
    std::vector<Drive::Json> framework;
    const Drive::Json report = Drive::NotificationsReport();
    for (const Drive::Json& entry : report["notifications"])
      if (entry["from"] == "framework") framework.push_back(entry);
    return framework;
  };
  const int id = NotificationManager::CreateRepeatingNotification("Daily", "A new picture waits", 2, -5, "daily",
                                                                  Texture::Create(Picture(4, 4, {40, 160, 80, 255})));
  player.Do("step 3");
  ASSERT_NE(id, 0);
  // Tomorrow at the minute the player's sessions usually begin, moved by the offset, counted from local midnight.
  const int usual = Vorn::Ostrel::Core::SessionTracker::GetTotalAvgSessionStartMinute();
  const std::string tomorrow = DateTime::Now().Date().AddMinutes(usual - 5 + 24 * 60).ToString("yyyy-MM-dd'T'HH:mm:ss");
  ASSERT_THAT(reminders(), SizeIs(1));
  EXPECT_EQ(reminders()[0]["id"], id);
  EXPECT_EQ(reminders()[0]["fire"], tomorrow);
  EXPECT_EQ(reminders()[0]["repeat_seconds"], 2 * 86400);
  EXPECT_THAT(reminders()[0]["pictures"]["big"].get<std::string>(), testing::EndsWith("n_img_0.png"));

  // The same texts again: one schedule, the new one, without a picture.
  EXPECT_EQ(NotificationManager::CreateRepeatingNotification("Daily", "A new picture waits", 3, 0, "daily"), id);
  player.Do("step 3");
  ASSERT_THAT(reminders(), SizeIs(1));
  EXPECT_EQ(reminders()[0]["repeat_seconds"], 3 * 86400);
  EXPECT_EQ(reminders()[0]["pictures"]["big"], "");
  player.Do(fmt::format("notification {}", id)).Do("until status MainMenu 60");
  EXPECT_THAT(SdkEvents("analytics", "notification_succeeded"), ElementsAre(HasSubstr(R"("intent":"daily")")));
}

TEST(Notifications, TheIphonesControllerSchedulesAndCancelsThroughTheFrameworksFacade) {
  // On this phone, whose notifications the framework reaches; the controller only goes through the facade.
  Player player = Player::BeforeLevel(5, {kAllowed});
  const auto framework = [] {
    std::vector<Drive::Json> found;
    const Drive::Json report = Drive::NotificationsReport();
    for (const Drive::Json& entry : report["notifications"])
      if (entry["from"] == "framework") found.push_back(entry);
    return found;
  };
  const DateTime fire = DateTime::Now().AddHours(3);
  const int id = Pexo::NotificationControllerIOS::ScheduleNotification("Back soon", "Level 5 waits", fire, "level");
  player.Do("step 3");
  ASSERT_NE(id, 0);
  ASSERT_THAT(framework(), SizeIs(1));
  EXPECT_EQ(framework()[0]["id"], id);
  EXPECT_EQ(framework()[0]["title"], "Back soon");

  Pexo::NotificationControllerIOS::CancelAllNotifications({id});
  player.Do("step 3");
  EXPECT_THAT(framework(), IsEmpty());
}

TEST(Notifications, ATapOnAFrameworkNotificationWithANegativeIdReportsItsIntent) {
  using Vorn::Ostrel::Tools::NotificationManager;
  Player player = Player::BeforeLevel(5, {kAllowed});
  // Half of the hashed ids are negative; the fire time makes a new one each hour.
  int id = 0;
  for (int hours = 1; id >= 0; ++hours)
    id = NotificationManager::CreateSingleNotification("Chest", "Open it", DateTime::Now().AddHours(hours), "chest");
  player.Do(fmt::format("notification {}", id)).Do("until status MainMenu 60");
  EXPECT_THAT(SdkEvents("analytics", "notification_succeeded"), ElementsAre(HasSubstr(R"("intent":"chest")")));
  EXPECT_THROW(player.Do("notification 4294967297"), std::runtime_error) << "not another id by wrapping";
}

TEST(Notifications, PastTheEndOfTheExplorerListTheLevelIsPicturedAndNewLevelsAreAnnounced) {
  Player player =
      Player::AtLevel(12, {kAllowed, R"(backend.remote_config.PEXO_regular_level_timeline=)"
                                     R"({"regularLevelTimeline":[{"activationDate":"2020-01-01",)"
                                     R"("levelCount":12},{"activationDate":"2100-01-01","levelCount":16}]})"});
  for (const auto& shown :
       {Pexo::UserData::IsExplorerPlayTutorialShown, Pexo::UserData::IsRegularPlayTutorialShown,
        Pexo::UserData::IsExplorerLevelButtonTutorialShown, Pexo::UserData::IsRegularLevelButtonTutorialShown}) {
    shown.Set(true);
  }
  player.Win().Restart().Do("until status MainMenu 60");
  // Round the explorer list once: the level's name counts on, its place in the list starts again.
  Pexo::UserData::ExplorerLevel.Set(Pexo::LevelListMechanism::Instance->ExplorerLevelList().Count() + 1);
  const std::string folder = (Folders::Persistent() / "production" / "notification").string();
  for (const char* file : {"/large_iconRegularCurrentLevel.png", "/bigPictureRegularCurrentLevel.png"})
    ASSERT_TRUE(Files::Delete(folder + file));
  player.Restart().Do("until status MainMenu 60").Wait(5).Do("focus off");

  const std::vector<Drive::Json> planned = GameNotifications();
  ASSERT_FALSE(planned.empty());
  EXPECT_THAT(planned.front()["pictures"]["big"].get<std::string>(), HasSubstr("bigPictureRegularCurrentLevel.png"));
  // The new levels come so late that only the longest delay reaches towards them.
  const auto notice =
      std::ranges::find_if(planned, [](const Drive::Json& n) { return n["id"].get<int>() / 100 % 100 == 21; });
  ASSERT_NE(notice, planned.end());
  EXPECT_GT((*notice)["fire"].get<std::string>(), "2090");
  // The first of the new levels is the one after the last regular level that was won.
  EXPECT_EQ((*notice)["text"], Replace(Pexo::SDKManager::Localization::GetText("NotifNewLevelsContent"), "XX", "13"));
}

TEST(Notifications, APatternThatCannotBeFollowedPlansNothing) {
  for (const char* pattern :
       {"", "not json", R"({"template": "", "totalCount": 3, "dayFrequency": [1]})",
        R"({"template": "R", "totalCount": 3, "dayFrequency": []})", R"({"regularSetupTime": 23, "template": "R",
        "totalCount": 3, "dayFrequency": [1]})"}) {
    Player player = Away({kAllowed, std::string("backend.remote_config.PEXO_notification_pattern=") + pattern});
    EXPECT_THAT(GameNotifications(), IsEmpty()) << pattern;
    EXPECT_EQ(player.Do("focus on").State().status, "MainMenu");
  }
}

TEST(Notifications, FollowTheTemplatesSlotsAndTheExceptionalPlan) {
  struct Case {
    const char* pattern;
    std::vector<std::string> fireTimes;
  };
  for (const Case& c : {
           Case{R"({"regularSetupTime": 10, "template": "RX", "totalCount": 4, "dayFrequency": [1]})",
                {"2026-03-08T09", "2026-03-09T09"}},
           // Whole days from the moment of planning, 14:05 here.
           Case{R"({"regularSetupTime": -1, "template": "E", "totalCount": 3, "dayFrequency": [0, 2]})",
                {"2026-03-08T14", "2026-03-09T14", "2026-03-12T14"}},
       }) {
    Player player = Away({kAllowed, std::string("backend.remote_config.PEXO_notification_pattern=") + c.pattern});
    EXPECT_EQ(FireTimes(13), c.fireTimes) << c.pattern;
  }
}

}  // namespace
}  // namespace Glimmet

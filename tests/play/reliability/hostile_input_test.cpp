// What another user of the machine, a process that speaks to the local services, or a damaged file can do to a
// player: none of them keeps the game from starting or from being played.

#include <gmock/gmock.h>

#include "drive/reports.h"
#include "engine/assets/folders.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/device/notifications/notification_manager.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/storage/bucket_client.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

template <class T>
const T& Finish(Player& player, const Task<T>& task) {
  EXPECT_TRUE(player.Host().StepUntil([&] { return task.IsDone(); }, 60));
  return task.Result();
}

/// Keys of its own from the identity service, as any process on the machine can ask for them.
std::shared_ptr<Pexo::BucketClient> AnotherUser() {
  return std::make_shared<Pexo::BucketClient>(
      TrimEnd(Settings::Text("storage.bucket_url"), "/"),
      Pexo::GuestCredentials(Settings::Text("storage.identity_url"), Settings::Text("storage.identity_pool"),
                             "eu-central-1"));
}

/// This run's log and the one before: the list is read as the game goes too.
std::string PlayerLogs() {
  return Files::Read(Folders::Persistent() / "player-previous.log").value_or("") +
         Files::Read(Folders::Persistent() / "player.log").value_or("");
}

TEST(HostileInput, AnotherUsersGuestKeysReplaceNoLevelListAndReadNoPlayersLog) {
  Player player = Player::AtLevel(3);
  const std::shared_ptr<Pexo::BucketClient> intruder = AnotherUser();
  const std::string listKey = Pexo::LevelListMechanism::GetLevelListAWSPath(Pexo::GameMode::Regular);
  const Task<HttpResponse> put =
      intruder->PutObject(listKey, R"({"levels":[{"levelID":"ghost","differenceCount":5}]})");
  EXPECT_EQ(Finish(player, put).status, 403);

  const std::string logKey = "admin/logs/device_2026-03-07.txt";
  ASSERT_TRUE(Files::Write(Folders::Persistent() / "uploads" / logKey, "a player's log"));
  EXPECT_EQ(Finish(player, intruder->GetObject(logKey)).status, 403);
  EXPECT_EQ(Finish(player, Http::Get(TrimEnd(Settings::Text("storage.cdn_url"), "/") + "/" + logKey)).status, 403);

  // A list that is downloaded at a start is used from the next one on.
  player.Restart().Do("until status MainMenu").Wait(2).Restart().Do("until status MainMenu");
  EXPECT_EQ(player.Play().Find().FoundCount(), 1);
}

TEST(HostileInput, ATestersReportNestedWithoutEndIsRefusedAndTheGameRunsOn) {
  Player player = Player::BeforeLevel(2);
  const std::string feedback = TrimEnd(Settings::Text("feedback.url"), "/");
  const std::string data = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string body = fmt::format(
      "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b\r\nContent-Disposition: form-data; "
      "name=\"screenshot\"; filename=\"s.png\"\r\nContent-Type: image/png\r\n\r\n\x89PNG\r\n--b--\r\n",
      data);
  const Task<HttpResponse> posted = Http::Send({.url = feedback + "/upload",
                                                .method = "POST",
                                                .headers = {{"Content-Type", "multipart/form-data; boundary=b"}},
                                                .body = body});
  EXPECT_EQ(Finish(player, posted).status, 400);
  const Task<HttpResponse> listed = Http::Get(feedback + "/reports");
  EXPECT_EQ(Finish(player, listed).body, "[]");
  EXPECT_EQ(player.Play().Find().FoundCount(), 1);
}

TEST(HostileInput, ADamagedNotificationListIsSetAsideAndTheGameStarts) {
  Player player = Player::BeforeLevel(2, {"sdk.java.notification_permission=allowed"});
  const Files::Path list = Folders::Persistent() / "notifications.json";
  const Files::Path aside = Folders::Persistent() / "notifications.json.damaged";
  std::string manyEntries = R"({"permission":"allowed","entries":[)";
  for (int i = 0; i < 200'000; ++i) manyEntries += R"({"id":1,"fire":"2026-03-08T00:00:00Z"},)";
  manyEntries.back() = ']';
  manyEntries += '}';
  for (const std::string& damaged :
       {std::string(R"({"permission":["x"],"entries":[]})"), std::string(R"({"permission":"allowed","entries":{}})"),
        std::string(100'000, '[') + std::string(100'000, ']'), manyEntries}) {
    ASSERT_TRUE(Files::Write(list, damaged));
    player.Restart().Do("until status MainMenu 60");
    EXPECT_EQ(Files::Read(aside), damaged) << damaged.substr(0, 40);
    EXPECT_THAT(PlayerLogs(), HasSubstr("The notification list is damaged"));
  }
  // The phone starts anew: it asks for the permission again, and the game plans its notifications as it leaves.
  player.Wait(5).Do("focus off");
  EXPECT_FALSE(Drive::NotificationsReport()["notifications"].empty());
}

TEST(HostileInput, ADamagedNotificationIsLeftOutAndTheRestOfTheListKept) {
  Player player = Player::BeforeLevel(2, {"sdk.java.notification_permission=allowed"});
  const Files::Path list = Folders::Persistent() / "notifications.json";
  ASSERT_TRUE(Files::Write(list, R"({"permission":"allowed","entries":[
      {"id":7,"fire":"2026-03-20T00:00:00Z","title":12},
      {"id":8,"fire":"2026-03-20T00:00:00Z","title":"Kept","sender":"module","repeat_seconds":1},
      {"id":9,"fire":"0001-01-01T00:00:00Z","title":"Long missed","sender":"module","repeat_seconds":1}]})"));
  // What a kill in the middle of a write leaves.
  const Files::Path left = Folders::Persistent() / "notifications.json.tmp-a1B2c3";
  ASSERT_TRUE(Files::Write(left, "{"));
  player.Restart().Do("until status MainMenu 60");
  EXPECT_FALSE(Files::Exists(left));
  const Drive::Json report = Drive::NotificationsReport();
  EXPECT_THAT(report.dump(), HasSubstr("Kept"));
  EXPECT_THAT(report.dump(), testing::Not(HasSubstr(R"("id":7)")));
  EXPECT_THAT(PlayerLogs(), HasSubstr("damaged notifications are left out"));
  // The one that repeats every second since long ago is shown once, and comes again a second later.
  player.Wait(5).Do("focus off").Wait(2);
  EXPECT_THAT(SdkCalls("java", "showNotification"), testing::Contains(HasSubstr("Long missed")));
}

TEST(HostileInput, ARunThatEndsBeforeThePermissionIsAnsweredIsAskedAgainAndAnswered) {
  using Vorn::Ostrel::Tools::NotificationManager;
  using Vorn::Ostrel::Tools::NotificationStatus;
  Player player;
  ASSERT_TRUE(player.Host().StepUntil([] { return !SdkCalls("java", "requestPermission").empty(); }, 60));
  player.Restart().Wait(5);
  EXPECT_THAT(SdkCalls("java", "requestPermission"), SizeIs(2));
  EXPECT_EQ(NotificationManager::GetPermissionStatus(), NotificationStatus::Accepted);
  EXPECT_FALSE(
      HasAny(Vorn::Ostrel::Core::AppPauseTracker::PauseReason(), Vorn::Ostrel::Core::PauseReason::NotificationConsent));
}

}  // namespace
}  // namespace Glimmet

/*
 * Runs whole launches of the game through a scripted player and checks what the framework's
 * start-up leaves behind: keys in the store, calls recorded for the SDKs and lines in the log. The
 * player steps frames, moves the clock, pauses and restarts. The store outlives a restart, so a
 * later launch can be compared with the ones before it. Log sinks are added after the player is
 * built but before its first step, so that they hear start-up from its first frame.
 */
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/engine_log.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/session_tracker.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using Glimmet::Store;

TEST(FrameworkStart, LeavesItsKeysOnTheFirstDayAndTheNext) {
  // A phone that asked for no notification permission: its prompt would pause the first session.
  Player player({"sdk.java.notification_permission=allowed"});
  // The odd half second shows how times are cut: 14:05:09 plus 3.5 seconds is kept as a kill time
  // of 14:05:12, not 14:05:13.
  player.Wait(3.5);
  EXPECT_EQ(Store::GetString("OSK.FirstOpen"), "03/07/2026 14:05:09");
  EXPECT_EQ(Store::GetString("OSK.LastSessionDateTime"), "03/07/2026 14:05:09");
  EXPECT_EQ(Store::GetInt("OSK.SessionCount"), 1);
  EXPECT_EQ(Store::GetInt("OSK.ActiveDayCount"), 1);
  // The default of -1 tells a stored day 0 from a missing key. User days count from 0, active days
  // from 1.
  EXPECT_EQ(Store::GetInt("OSK.LastUserDay", -1), 0);
  EXPECT_EQ(Store::GetString("OSK.Session.LastScene"), Scenes::Active().name);
  EXPECT_EQ(Store::GetString("OSK.Version.First"), "1.0");
  EXPECT_EQ(Store::GetString("OSK.ScreenResolution"), "540x1170");
  EXPECT_TRUE(Store::HasKey("OSK.Group"));
  // The first launch has no session before it, so the key must be absent; the second launch fills
  // it with the first one's start.
  EXPECT_FALSE(Store::HasKey("OSK.OlderSessionDateTime"));
  const std::string id = Store::GetString("OSK.VornID");
  EXPECT_EQ(id.size(), 36u);

  player.Restart(86400).Do("step 1");
  EXPECT_EQ(Store::GetString("OSK.FirstOpen"), "03/07/2026 14:05:09");
  EXPECT_EQ(Store::GetString("OSK.OlderSessionDateTime"), "03/07/2026 14:05:09");
  EXPECT_EQ(Store::GetString("OSK.AppKillDateTime"), "03/07/2026 14:05:12");
  EXPECT_EQ(Store::GetString("OSK.LastSessionDateTime"), "03/08/2026 14:05:12");
  EXPECT_NEAR(Store::GetFloat("OSK.OlderSessionLength"), 3, 0.1);
  EXPECT_NEAR(Store::GetFloat("OSK.TotalTimeSpent"), 3, 0.1);
  EXPECT_NEAR(Store::GetFloat("OSK.TotalOnlineTime"), 3.5, 0.1);
  // The key must exist and hold 0 on the new day, since a missing one would give -1.
  EXPECT_EQ(Store::GetFloat("OSK.DailyTimeSpent", -1), 0);
  EXPECT_EQ(Store::GetInt("OSK.SessionCount"), 2);
  EXPECT_EQ(Store::GetInt("OSK.ActiveDayCount"), 2);
  EXPECT_EQ(Store::GetInt("OSK.LastUserDay"), 1);
  EXPECT_EQ(Store::GetString("OSK.VornID"), id);
}

TEST(FrameworkStart, ReportsTheFirstWeeksLoginsAndTheRetentionDays) {
  Player player;
  int day = 0;
  // The list holds days since the first launch, and the exchange turns them into gaps: restarts
  // after 3, 2, 2, 1 and 6 days.
  for (const int next : {3, 5, 7, 8, 14}) {
    player.Wait(1).Restart((next - std::exchange(day, next)) * 86400.0);
  }
  player.Wait(3);
  // Day 7 still counts as the first week. The launches on days 8 and 14 must add nothing.
  EXPECT_THAT(SdkEvents("analytics", "first_week"),
              testing::ElementsAre(R"(first_week_daily_login {"day":0,"active_day":1})",
                                   R"(first_week_daily_login {"day":3,"active_day":2})",
                                   R"(first_week_daily_login {"day":5,"active_day":3})",
                                   R"(first_week_daily_login {"day":7,"active_day":4})"));
  // Days 5 and 8 have launches too, but no retention event of their own.
  EXPECT_THAT(SdkEvents("analytics", "retention"),
              testing::ElementsAre("retention_3 {}", "retention_7 {}", "retention_14 {}"));
}

TEST(FrameworkStart, GivesTheDayOfTheLastSessionInTheReportsZone) {
  Player player;
  // The second session starts at 22:05 UTC, which is the next day three hours east.
  player.Wait(1).Restart(8 * 3600).Wait(1).Restart(3600).Wait(3);
  // The first session, at 14:05 UTC, is 17:05 in that zone and stays on the 7th. Other properties
  // may be reported as well, hence the superset.
  EXPECT_THAT(SdkCalls("analytics", "user_property"),
              testing::IsSupersetOf({testing::HasSubstr(R"("lastSessionTime","value":"20260307")"),
                                     testing::HasSubstr(R"("lastSessionTime","value":"20260308")")}));
}

TEST(FrameworkStart, HalfAnHourAwayContinuesTheSessionAndASecondMoreEndsIt) {
  Player player;
  // Each absence is measured on its own: 1800 seconds keep session 1, and the 1801 of the next
  // pause open session 2 without the two being added up.
  player.Do("step 59").Do("pause").Do("clock 1800").Do("resume").Do("step 2");
  EXPECT_EQ(SessionTracker::GetSessionCount(), 1);
  player.Do("pause").Do("clock 1801").Do("resume").Do("step 2");
  EXPECT_EQ(SessionTracker::GetSessionCount(), 2);
}

TEST(FrameworkStart, ALaunchLinkAndALaterOneReachTheGameAndTheReports) {
  Drive::DriveOptions options;
  options.launch.link = "glimmet://store_event?name=promo";
  std::vector<std::string> log;
  Player player({}, options);
  EngineLog::AddSink([&](const LogMessage& message) { log.push_back(message.text); });
  player.Wait(2).Do("link glimmet://shop").Wait(1);
  // A link without a name parameter is logged with NONAME in its place, as the second one shows.
  EXPECT_THAT(log, testing::Contains("PEXO/DEEPLINK: Path: store_event and name: promo").Times(1));
  EXPECT_THAT(log, testing::Contains("PEXO/DEEPLINK: Path: shop and name: NONAME").Times(1));
  for (const char* sdk : {"analytics", "attribution"}) {
    // The exact list also fails if an SDK gets the event twice.
    EXPECT_THAT(SdkEvents(sdk, "store_event"), testing::ElementsAre(R"(store_event_install {"name":"promo"})")) << sdk;
  }
}

// The framework's guards only log what they catch, and a release build's log is off: no other test would notice.
TEST(FrameworkStart, NoStepOrListenerFailsUnnoticedOnAnyPlatform) {
  for (const std::string platform : {"Android", "IOS", "Editor"}) {
    SCOPED_TRACE(platform);
    std::vector<std::string> log;
    Player player({"app.debug=true", "app.platform=" + platform});
    EngineLog::AddSink([&](const LogMessage& message) { log.push_back(message.text); });
    // Losing the network and spending a day in the background reach listeners that a plain start
    // would not call.
    player.Do("until status Gameplay").Do("network off").Wait(6).Do("pause").Do("clock 86400").Do("resume");
    player.Do("network on").Wait(6);
    // The log check alone would also pass if these steps had never run.
    EXPECT_TRUE(Internal::Initializer::PostPrivacySystemsInitialized());
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("method is broken"))));
  }
}

TEST(FrameworkStart, StartsTheSdksThatWaitForConsentOnce) {
  Player player;
  player.Do("until status Gameplay");
  // Start-up has already made this call by the time the level is open, so the repeat must not
  // start any SDK again.
  Internal::Initializer::PostPrivacyInitializeSystems();
  player.Do("step 2");
  EXPECT_THAT(SdkCalls("attribution", "start"), testing::SizeIs(1));
  EXPECT_THAT(SdkCalls("social", "initialize"), testing::SizeIs(1));
}

TEST(FrameworkStart, GoesOnAfterAStepThatThrows) {
  std::vector<std::string> log;
  Player player({"app.debug=true"});
  // The first line comes after the testers' tools are installed, and before start-up reaches them.
  EngineLog::AddSink([&](const LogMessage& message) {
    // The log is empty only for the first message, so the throwing tools are installed once, from
    // inside the sink.
    if (log.empty()) Admin::SuperUser::Install({.init = [] { throw std::runtime_error("no tools"); }});
    log.push_back(message.text);
  });
  player.Do("step 2");
  EXPECT_THAT(log,
              testing::Contains(testing::StartsWith(
                  "OSTREL/DATA: Vorn.Ostrel.Admin.SuperUser.Init method is broken:\nstd.runtime_error: no tools")));
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("method is broken")).Times(1));
  // The phone hands the device id over a frame later.
  player.Do("step 1");
  // The id arrives after the failed step, so its key shows that start-up went on.
  EXPECT_TRUE(Store::HasKey("OSK.VornID"));
  EXPECT_THAT(SdkCalls("analytics", "exception"), testing::ElementsAre(testing::HasSubstr("no tools")));
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Core

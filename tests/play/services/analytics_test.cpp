/*
 * Plays the game through a Player, then reads back the calls logged for each SDK to check which
 * events went out, to which service and how often. The queries take no Player, so each test first
 * drives its own one far enough with waits, wins or restarts. Settings that change what is sent go
 * in when the Player is built. The last test reads the frame rate average instead of the log.
 */
#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "framework/data/metrics/fps_tracker.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using Vorn::Ostrel::GameData::FPSTracker;

constexpr double kHour = 3600;

TEST(AnalyticsLog, HoldsTheEventsOfTheFirstStartAndTheSecondDay) {
  Player player;
  // 30 hours is more than a full day, so the second start falls on a later date whatever the hour
  // of the first. The log keeps both sessions, which is why day 0 and day 1 are both found below.
  player.Wait(3).Restart(30 * kHour).Wait(3);

  EXPECT_THAT(SdkEvents("analytics", "first_week"), ElementsAre(R"(first_week_daily_login {"day":0,"active_day":1})",
                                                                R"(first_week_daily_login {"day":1,"active_day":2})"));
  EXPECT_THAT(SdkEvents("analytics", "retention"), ElementsAre("retention_1 {}"));
  EXPECT_THAT(SdkEvents("analytics", "screen_resolution"),
              ElementsAre(MatchesRegex(R"(screen_resolution \{"x":[0-9]+,"y":[0-9]+,"ratio":[0-9.]+\})")));
  EXPECT_THAT(SdkEvents("analytics", "visual_prefs"),
              ElementsAre(R"(visual_prefs {"darkMode":"off","fontSize":"0","displaySize":"0"})"));
  // Sent once over the two starts, though the user ID itself is passed to the SDK at both.
  for (const char* once : {"af_id_set", "user_id_set", "user_force_quit", "Session_Summary"}) {
    EXPECT_EQ(SdkEvents("analytics", once).size(), 1) << once;
  }
  EXPECT_THAT(SdkCalls("analytics", "user_property"), testing::Each(testing::Not(HasSubstr("null"))))
      << "every property that is set must be listed in OSK_user_property_configs";
  EXPECT_THAT(SdkCalls("analytics", "exception"), IsEmpty());

  const auto ids = [](std::string_view call) {
    std::vector<std::string> found;
    // Cuts off the start of the line, where the call's name differs, so that the two lists can be
    // compared. A line without "id" makes substr throw.
    for (const std::string& line : SdkCalls("analytics", call)) found.push_back(line.substr(line.find(R"("id")")));
    return found;
  };
  EXPECT_THAT(ids("user_id"), SizeIs(2));
  EXPECT_EQ(ids("user_id"), ids("crash_user_id"));
}

TEST(AnalyticsLog, AWonLevelReachesEveryServiceAndTheNextSessionsSummary) {
  Player player = Player::AtLevel(5);
  player.Wait(2).Win();
  for (const char* sdk : {"analytics", "attribution", "social"}) {
    EXPECT_THAT(SdkEvents(sdk, "level_reached_5"), SizeIs(1)) << sdk;
  }

  player.Restart(30 * kHour).Wait(6);
  // The summary arrives only after the restart and describes the session before it. Both [1-9]
  // patterns demand at least one full second, so 0.5 would fail.
  EXPECT_THAT(SdkEvents("analytics", "Session_Summary"),
              ElementsAre(MatchesRegex(R"(Session_Summary \{"value":0.0,"value_iap":0.0,"currency":"USD",)"
                                       R"("dur":[1-9][0-9.]*,"f_lvl":0,"l_lvl":5,"uday":2,"inter_dur":0.0,)"
                                       R"("rewarded_dur":0.0,"level_dur":[1-9][0-9.]*,"fps":0.0,"spike":0,)"
                                       R"("unstable_dur":0.0\})")));
  EXPECT_THAT(SdkEvents("attribution", "Session_Summary"), SizeIs(1));
}

TEST(AnalyticsLog, TheSdksStartAfterConsentAndOnlyAReleaseBuildSendsEvents) {
  for (const bool isDebug : {false, true}) {
    SCOPED_TRACE(isDebug ? "debug" : "release");
    Player player({fmt::format("app.debug={}", isDebug)});
    player.Do("until status Gameplay");

    EXPECT_THAT(SdkCalls("attribution", "start"), SizeIs(1));
    EXPECT_THAT(SdkCalls("social", "activate"), SizeIs(1));
    EXPECT_THAT(SdkEvents("analytics", "af_conversion"), SizeIs(isDebug ? 0 : 1));
    EXPECT_EQ(SdkEvents("analytics").empty(), isDebug);
    const std::string log = Files::Read(Folders::Persistent() / "player.log").value_or("");
    // Value turns the match into a bool, so this wants the line in a debug build and its absence
    // in a release build.
    EXPECT_EQ(testing::Value(log, HasSubstr("Event is logged: af_conversion")), isDebug);
  }
}

TEST(AnalyticsLog, ARateLetsTheGroupsBelowItThrough) {
  // The rate is an exclusive bound: with 30, group 29 sends the event and group 30 does not.
  for (const auto& [group, events] : {std::pair{29, 1}, {30, 0}}) {
    Player player({R"(backend.remote_config.OSK_event_sample_rate={"retention_*":30})"});
    player.Do(fmt::format("put OSK.Group {}", group)).Wait(1).Restart(30 * kHour).Wait(1);
    EXPECT_EQ(SdkEvents("analytics", "retention_1").size(), events) << "group " << group;
  }
}

TEST(FrameRate, IsSampledInPlayAndNotAcrossTimeInTheBackground) {
  Player player;
  // If the 600 s away counted, some 120 frames over 602 s would average about 0.2.
  player.Do("until status Gameplay").Wait(1).Do("pause").Host().clock.Advance(600);
  player.Do("resume").Wait(1);
  EXPECT_NEAR(FPSTracker::AverageFPS(), 60, 0.1);
}

}  // namespace
}  // namespace Glimmet

/*
 * Compares the log of the analytics SDK with the events expected from a first start and from a
 * return the next day. The player runs against simulated time, so a restart can lie thirty hours
 * ahead. SdkEvents also finds events by a shortened name, which lets "retention" stand for
 * retention_1.
 */
#include <gmock/gmock.h>

#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// In seconds, the unit that Wait and Restart take.
constexpr double kHour = 3600;

TEST(AnalyticsLog, HoldsTheEventsOfTheFirstStartAndTheSecondDay) {
  Player player;
  player.Wait(3).Restart(30 * kHour).Wait(3);

  // The day counts from 0 and the active day from 1, so the second start logs 1 and 2.
  EXPECT_THAT(SdkEvents("analytics", "first_week"), ElementsAre(R"(first_week_daily_login {"day":0,"active_day":1})",
                                                                R"(first_week_daily_login {"day":1,"active_day":2})"));
  EXPECT_THAT(SdkEvents("analytics", "retention"), ElementsAre("retention_1 {}"));
  EXPECT_THAT(SdkEvents("analytics", "screen_resolution"),
              ElementsAre(MatchesRegex(R"(screen_resolution \{"x":[0-9]+,"y":[0-9]+,"ratio":[0-9.]+\})")));
  EXPECT_THAT(SdkEvents("analytics", "visual_prefs"),
              ElementsAre(R"(visual_prefs {"darkMode":"off","fontSize":"0","displaySize":"0"})"));
  for (const char* once : {"af_id_set", "user_id_set", "user_force_quit", "Session_Summary"}) {
    // The log covers both starts, so an event sent again by the second one would make this 2.
    EXPECT_EQ(SdkEvents("analytics", once).size(), 1) << once;
  }
  EXPECT_THAT(SdkCalls("analytics", "user_property"), testing::Each(testing::Not(testing::HasSubstr("null"))))
      << "every property that is set must be listed in OSK_user_property_configs";
  EXPECT_THAT(SdkCalls("analytics", "exception"), IsEmpty());
}

// The rate lets a group through when its number is below it: with a rate of 30, group 29 sends the
// event and group 30 does not. The pattern "retention_*" covers retention_1, which is due at the
// restart thirty hours later.
TEST(AnalyticsLog, ARateLetsTheGroupsBelowItThrough) {
  for (const auto& [group, events] : {std::pair{29, 1}, {30, 0}}) {
    Player player({R"(backend.remote_config.OSK_event_sample_rate={"retention_*":30})"});
    player.Do(fmt::format("put OSK.Group {}", group)).Wait(1).Restart(30 * kHour).Wait(1);
    EXPECT_EQ(SdkEvents("analytics", "retention_1").size(), events) << "group " << group;
  }
}

}  // namespace
}  // namespace Glimmet

// The planner's rules on the list of candidate hours, on a clock that stands still.

#include "game/services/notifications/notification_rules.h"

#include <gmock/gmock.h>

namespace Glimmet::Pexo::NotificationRules {
namespace {

DateTime At(int day, int hour, int minute = 0) {
  return DateTime(2026, 3, day, hour, minute);
}

// Leaves out the month, so a day past the end of March reads like an early one: 06 is 6 May in the
// first test.
std::string Text(DateTime time) {
  return time.ToString("dd HH:mm");
}

TEST(NotificationRules, CandidatesStartAtTheThirdAllowedHourAndSpanSixtyDays) {
  // From 14:35 the next full hours are 15:00, 16:00 and 17:00, and the first two are dropped.
  const std::vector<DateTime> afternoon = NotificationTimeRulesBeforeSelection(At(7, 14, 35));
  EXPECT_EQ(Text(afternoon.front()), "07 17:00");
  EXPECT_EQ(Text(afternoon.back()), "06 14:00");  // 6 May, the last allowed hour before 15:00 sixty days on
  EXPECT_TRUE(std::ranges::all_of(afternoon, [](DateTime t) { return t.Hour() >= 9 && t.Hour() <= 22; }));

  // 22:00 and the next 9:00 are the two that are dropped.
  EXPECT_EQ(Text(NotificationTimeRulesBeforeSelection(At(7, 21, 10)).front()), "08 10:00");
}

TEST(NotificationRules, ASelectionTakesTheHoursAfterItOnItsDayFromTheShrinkingList) {
  struct Case {
    int hour;
    std::string next;
  };
  // With 10:00 taken, 10:00 to 13:00 are gone from the list. With 20:00 taken, 22:00 of the same
  // evening stays, while the hours up to 21:00 are gone, the earlier ones of that day included.
  for (const Case& c : {Case{10, "08 14:00"}, Case{20, "08 22:00"}}) {
    std::vector<DateTime> times = NotificationTimeRulesBeforeSelection(At(7, 21, 10));
    const std::optional<DateTime> selected = SelectAppropriateDate(times, c.hour);
    ASSERT_TRUE(selected);
    EXPECT_EQ(Text(*selected), fmt::format("08 {}:00", c.hour));
    NotificationTimeRulesAfterSelection(times, *selected);
    EXPECT_EQ(Text(times.front()), c.next) << c.hour;
  }
}

TEST(NotificationRules, AnHourOutsideTheDayIsNeverSelectedAndRemovesNothing) {
  // Candidates lie between 9:00 and 22:00, so 23 finds no match and the list must come back whole.
  std::vector<DateTime> times = NotificationTimeRulesBeforeSelection(At(7, 8));
  const size_t count = times.size();
  EXPECT_FALSE(SelectAppropriateDate(times, 23));
  EXPECT_EQ(times.size(), count);
}

TEST(NotificationRules, DaySpacingDropsUpToTheFirstHourOfTheTargetDay) {
  struct Case {
    int hour;
    int gap;
    std::string first;
    std::string following;
  };
  // From 21:10 on the 7th the first candidate is 10:00 on the 8th.
  for (const Case& c :
       {Case{20, 1, "09 10:00", "09 20:00"}, Case{9, 1, "10 10:00", "11 09:00"}, Case{20, 0, "09 10:00", "09 20:00"}}) {
    // Hour 20 with gap 1 takes the 8th, and the 9th loses its 9:00, so 20:00 on the 9th follows.
    // Hour 9 is first found on the 9th; the 10th then loses its 9:00, so the next one is on the
    // 11th. A gap of 0 gives the same days as 1.
    std::vector<DateTime> times = NotificationTimeRulesBeforeSelection(At(7, 21, 10));
    const DateTime selected = *SelectAppropriateDate(times, c.hour);
    NotificationTimeRulesAfterSelection(times, selected);
    RemoveAfterTimesOfSelectedDate(times, c.gap);
    EXPECT_EQ(Text(times.front()), c.first) << c.hour << " every " << c.gap;
    const std::optional<DateTime> following = SelectAppropriateDate(times, c.hour);
    ASSERT_TRUE(following);
    EXPECT_EQ(Text(*following), c.following) << c.hour << " every " << c.gap;
  }
}

TEST(NotificationRules, TheRulesStopAtTheEndOfTheList) {
  // Four candidates are too few to leave any: even 9:00 of the next day goes.
  std::vector<DateTime> few = {At(7, 20), At(7, 21), At(7, 22), At(8, 9)};
  NotificationTimeRulesAfterSelection(few, few.front());
  EXPECT_TRUE(few.empty());

  std::vector<DateTime> sameDay = {At(7, 10), At(7, 11), At(7, 12)};
  // There is no hour on a target day, so the whole list goes. The second call must cope with the
  // empty list.
  RemoveAfterTimesOfSelectedDate(sameDay, 1);
  EXPECT_TRUE(sameDay.empty());
  RemoveAfterTimesOfSelectedDate(sameDay, 1);
  EXPECT_TRUE(sameDay.empty());
}

TEST(NotificationRules, DaysAreCountedOnTheCalendar) {
  // Eleven hours across midnight count as one day, thirteen hours within a day as none. The ends
  // of a leap year and of a common year are both covered.
  EXPECT_EQ(DayDifference(DateTime(2024, 12, 31, 22), DateTime(2025, 1, 1, 9)), 1);
  EXPECT_EQ(DayDifference(DateTime(2025, 12, 31, 22), DateTime(2026, 1, 1, 9)), 1);
  EXPECT_EQ(DayDifference(DateTime(2026, 3, 7, 9), DateTime(2026, 3, 7, 22)), 0);
  EXPECT_EQ(DayDifference(DateTime(2026, 2, 28, 22), DateTime(2026, 3, 1, 9)), 1);
}

TEST(NotificationRules, IdsJoinChannelTypeAndPosition) {
  struct Case {
    int channel;
    int id;
    int position;
    int expected;
  };
  for (const Case& c :
       {Case{10, 8, 3, 100803}, Case{10, 21, 10, 102110}, Case{10, 100803, 0, 100800}, Case{10, 1, 12, 100112}}) {
    // The channel is followed by two digits of type and two of position: 10, 8 and 3 give 100803.
    // A whole id passed as the type is cut down to its own type digits, so 100803 at 0 gives
    // 100800.
    EXPECT_EQ(NotificationId(c.channel, c.id, c.position), c.expected) << c.id << " at " << c.position;
  }
}

TEST(NotificationRules, StoredIdsKeepOnlyNumbers) {
  EXPECT_EQ(WriteIds({100800, 100901}), "100800;;100901");
  EXPECT_EQ(WriteIds({}), "");
  // The x and the empty piece after the last separator are skipped, not read as 0.
  EXPECT_THAT(ReadIds("100800;;x;;100901;;"), testing::ElementsAre(100800, 100901));
  EXPECT_THAT(ReadIds(""), testing::IsEmpty());
}

TEST(NotificationRules, ShortIdsHaveNoFields) {
  const std::optional<IdFields> fields = SplitId(100803);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->group, 10);
  EXPECT_EQ(fields->type, 8);
  EXPECT_EQ(fields->order, 3);
  EXPECT_FALSE(SplitId(12345));
  EXPECT_FALSE(SplitId(-1));
}

TEST(NotificationRules, APatternIsOneObjectOfItsFields) {
  const std::optional<NotificationPattern> pattern = ParsePattern(
      R"({"regularSetupTime": -1, "wheelSetupTime": 0, "template": "RX", "maxNotifInDay": 1, "totalCount": 4,
          "dayFrequency": [1, 2]})");
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->regularSetupTime, -1);
  EXPECT_EQ(pattern->template_, "RX");
  EXPECT_EQ(pattern->totalCount, 4);
  EXPECT_THAT(pattern->dayFrequency, testing::ElementsAre(1, 2));
  // Broken text, JSON of the wrong kind and fields of the wrong type all yield no pattern and must
  // not throw.
  for (const char* bad : {"", "null", "[1]", "{\"template\": 5}", "{\"dayFrequency\": \"1\"}", "{"})
    EXPECT_FALSE(ParsePattern(bad)) << bad;
}

}  // namespace
}  // namespace Glimmet::Pexo::NotificationRules

/*
 * Checks date and time span texts, time zones, packing and calendar limits. Tests that involve
 * local time create a TestApp and set its clock's zone offset, because conversions read the offset
 * at the moment of the call. The clock stands still between steps, so repeated calls for the
 * current time agree.
 */
#include "engine/base/time/date_time.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Glimmet {
namespace {

constexpr int64_t kTwoHours = 2 * TimeSpan::kTicksPerHour;

TEST(DateTime, WritesAndReadsPatterns) {
  const DateTime time = DateTime(2026, 3, 7, 14, 5, 9).AddMilliseconds(42);
  // A single M writes no leading zero, h counts to twelve so that 14 becomes 2, and a backslash
  // makes the next letter literal.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"yyyy-M-dd HH:mm:ss", "2026-3-07 14:05:09"}, {"yyyy-MM-ddTHH:mm:ssZ", "2026-03-07T14:05:09Z"},
      {"yyyyMMdd_HHmmss", "20260307_140509"},       {"HH:mm:ss.fff", "14:05:09.042"},
      {"d MMMM yy, h\\h tt", "7 March 26, 2h PM"},  {DateTime::kHttpFormat, "Sat, 07 Mar 2026 14:05:09 GMT"},
  };
  for (const auto& [format, text] : cases) {
    EXPECT_EQ(time.ToString(format), text);
    // Compares texts, not times, since most patterns drop a part such as the 42 milliseconds.
    EXPECT_EQ(DateTime::ParseExact(text, format).value().ToString(format), text);
  }
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  for (const char* bad : {"", "2026-02-29", "2026-3-07", "2026-03-07 ", "0000-01-01", "2026-13-01"}) {
    EXPECT_FALSE(DateTime::ParseExact(bad, "yyyy-MM-dd")) << bad;
  }
}

TEST(DateTime, ReadsItsDefaultFormAndIsoKeepingTheKind) {
  TestApp app;
  app.clock.SetZoneOffsetTicks(kTwoHours);
  // A Z keeps the reading and marks it as UTC, but an offset converts to local time: 23:00-05:30
  // is 04:30 UTC on the next day, and 06:30 two hours east.
  const std::tuple<const char*, const char*, DateTimeKind> cases[] = {
      {"03/07/2026 14:05:09", "03/07/2026 14:05:09", DateTimeKind::Unspecified},
      {" 2026-03-07 ", "03/07/2026 00:00:00", DateTimeKind::Unspecified},
      {"2026-03-07T14:05:09.123456789Z", "03/07/2026 14:05:09", DateTimeKind::Utc},
      {"2026-03-07T23:00-05:30", "03/08/2026 06:30:00", DateTimeKind::Local},
  };
  for (const auto& [text, reading, kind] : cases) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), reading);
    EXPECT_EQ(DateTime::Parse(text).value().Kind(), kind);
  }
  for (const char* bad : {"", "soon", "2026", "13/01/2026", "2026-03-07T", "2026-03-07T24:00", "2026-03-07T01:00+99"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(DateTime, PacksALocalTimeAsItsInstant) {
  TestApp app;
  app.clock.SetZoneOffsetTicks(kTwoHours);
  // These are the 621355968000000000 ticks from year 1 to 1970 plus 2^62, the bit that marks UTC.
  EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5233041986427387904);
  // Two hours east, this local time lies before the first instant that exists, and must still come
  // back unchanged.
  EXPECT_EQ(DateTime::FromBinary(DateTime().WithKind(DateTimeKind::Local).ToBinary()), DateTime());

  const int64_t packed = DateTime::Now().ToBinary();
  EXPECT_EQ(DateTime::FromBinary(packed).ToString(), "03/07/2026 16:05:09");
  // The packed value holds the instant, so the same number reads four hours earlier after the zone
  // moves from +2 to -2.
  app.clock.SetZoneOffsetTicks(-kTwoHours);
  EXPECT_EQ(DateTime::FromBinary(packed).ToString(), "03/07/2026 12:05:09");
  EXPECT_EQ(DateTime::FromBinary(packed).ToUniversalTime(), DateTime::UtcNow());
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
  // A day that the target month lacks becomes that month's last day.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime().AddMonths(-3), DateTime::MinValue());
  // Results outside the calendar stop at its first or last moment.
  EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e30).ToString(), "12/31/9999 23:59:59");
}

TEST(TimeSpan, TextRoundTrips) {
  // A tick is 100 ns, so 15 ticks are 0.0000015 s. Whole days stand before the dot, which is why
  // "24:00:00" is refused below.
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan(), "00:00:00"}, {TimeSpan::FromHours(-26.5), "-1.02:30:00"}, {TimeSpan(-15), "-00:00:00.0000015"}};
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(span.ToString(), text);
    EXPECT_EQ(TimeSpan::Parse(text), span);
  }
  for (const char* bad : {"", "24:00:00", "00:60:00", "1.", "00:00:00x"}) EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
}

}  // namespace
}  // namespace Glimmet

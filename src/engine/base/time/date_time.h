#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time/time_span.h"

namespace Glimmet {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A wall-clock reading in ticks of 100 ns since 0001-01-01 00:00:00, which is also the default value.
///
/// Comparing and subtracting look at the reading alone, whatever the kinds. Arithmetic that would leave the years 1 to
/// 9999 stops at their ends. The current time and the zone come from the Clock. All texts are culture-neutral.
class DateTime {
 public:
  /// The pattern of HTTP's "date" and "last-modified" headers.
  static constexpr std::string_view kHttpFormat = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Throws std::out_of_range for a day or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static int DaysInMonth(int year, int month);

  /// The packed form: the kind in the top two bits and the ticks below; a local time is packed as its instant in UTC.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t packed);

  /// Reads the default form of ToString, or ISO 8601; the time of day is optional in both. A text ending in "Z" gives
  /// UTC, one with a numeric offset the same instant in local time, any other an unspecified kind.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads a text that matches a pattern of ToString in full. The kind is unspecified.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  /// Fills in a pattern of yyyy yy, M MM MMM MMMM, d dd ddd dddd, H HH, h hh, m mm, s ss, f to fffffff and tt.
  /// Text in single quotes, a character after a backslash and all other characters stand for themselves.
  std::string ToString(std::string_view format) const;

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  /// 0 for Sunday.
  int DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }

  /// The same reading under another kind.
  DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
  /// An unspecified kind counts as local here.
  DateTime ToUniversalTime() const;
  /// An unspecified kind counts as UTC here.
  DateTime ToLocalTime() const;

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// Keeps the day of the month, or takes the last day of a shorter month.
  DateTime AddMonths(int64_t count) const;
  DateTime AddYears(int count) const { return AddMonths(int64_t{count} * 12); }

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks(), kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Glimmet

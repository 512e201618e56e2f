/*
 * Holds a duration as one signed 64-bit tick count and offers it in parts, as totals and through
 * arithmetic. The factories hand down from days to milliseconds, where rounding and clamping take
 * place. Addition and subtraction clamp as well, and the other arithmetic operators are built on
 * those two.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

/// A signed length of time in ticks of 100 ns. Results beyond the range stop at its ends.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  // 864,000,000,000, which doesn't fit in 32 bits; the 64-bit constants keep the products whole.
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Takes the count as it is, with no clamping. Being explicit, it keeps a bare integer from
  // passing as a duration.
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

  /// These round to whole milliseconds.
  static TimeSpan FromMilliseconds(double milliseconds);
  // FromSeconds(1.5) becomes 1500 ms and then 15,000,000 ticks, while 0.0004 s rounds to zero.
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  /// Reads the form that ToString writes.
  static std::optional<TimeSpan> Parse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks; }

  /// The parts as a clock shows them; each carries the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  // Division truncates toward zero, so minus 90 minutes gives Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  // The whole span in one unit, so 90 minutes give 1.5. Beyond 2^53 ticks, about 28 years, a
  // double no longer holds each tick exactly.
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  /// "[-][days.]hh:mm:ss[.fffffff]".
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  // Subtracting from zero goes through the clamp, so even the lowest 64-bit count is negated
  // without overflow.
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Compares the tick counts, and supplies equality as well.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace Glimmet

/*
 * Does calendar arithmetic on a count of ticks, going through std::chrono for years, months and
 * days. Readings are clamped to the years 1 to 9999, while the constructor from calendar fields
 * throws instead. Conversions between local time and UTC ask the current Clock for the offset, so
 * their results depend on which clock is installed.
 */
#include "engine/base/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/base/time/clock.h"

namespace Glimmet {
namespace {

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of 31 December 9999: 3,652,059 days fit in the range, and counting starts at 0.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;

std::chrono::year_month_day CalendarDay(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

int64_t ZoneOffset(int64_t utcTicks) {
  // The clock is asked only about instants within the supported range, even when a conversion
  // briefly steps outside it.
  return Clock::Current().ZoneOffsetTicks(std::clamp<int64_t>(utcTicks, 0, kMaxTicks));
}

/// The zone is known by instant, so the offset at a local reading takes a guess and a correction.
int64_t LocalToUtc(int64_t localTicks) {
  // Suppose the offset goes from +1 to +2 hours at 01:00 UTC. For local 01:30 the first lookup
  // gives +2 and the guess 23:30 UTC; there the offset is +1, so the result is 00:30 UTC.
  return localTicks - ZoneOffset(localTicks - ZoneOffset(localTicks));
}

bool Within(int value, int least, int most) {
  return value >= least && value <= most;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
  // The day is checked last among the date parts, because DaysInMonth needs a valid year and
  // month.
  if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, DaysInMonth(year, month)) ||
      !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    throw std::out_of_range("No such date or time");
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  ticks = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
          hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
  return DateTime(Clock::Current().UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::MaxValue() {
  return DateTime(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
  return DateTime(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int64_t DateTime::ToBinary() const {
  // Near year 1 the UTC instant of a local time can be negative. The mask wraps it into 62 bits
  // and so keeps its sign out of the kind bits.
  const int64_t packedTicks = kind == DateTimeKind::Local ? LocalToUtc(ticks) & kTicksMask : ticks;
  return static_cast<int64_t>(static_cast<uint64_t>(kind) << kKindShift) | packedTicks;
}

DateTime DateTime::FromBinary(int64_t packed) {
  int64_t packedTicks = packed & kTicksMask;
  // Local is 2, which sets the sign bit, so a value from 0 up can only be unspecified or UTC.
  if (packed >= 0) return DateTime(packedTicks, static_cast<DateTimeKind>(packed >> kKindShift));
  // East of Greenwich the earliest local times lie before tick 0 in UTC, and were packed wrapped around.
  if (packedTicks > kTicksMask - TimeSpan::kTicksPerDay) packedTicks -= kTicksMask + 1;
  return DateTime(packedTicks + ZoneOffset(packedTicks), DateTimeKind::Local);
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
  // Day 0, 1 January of year 1, was a Monday, so adding 1 makes Sunday come out as 0.
  return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::ToUniversalTime() const {
  return kind == DateTimeKind::Utc ? *this : DateTime(LocalToUtc(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  return kind == DateTimeKind::Local ? *this : DateTime(ticks + ZoneOffset(ticks), DateTimeKind::Local);
}

DateTime DateTime::AddMonths(int64_t count) const {
  // Counts months from year 0 with January as 0. For 31 January 2023 plus one month this is
  // 24,277, giving year 2023 and month 2, where the day is cut to 28.
  const int64_t months = Year() * 12 + Month() - 1 + count;
  // Fewer than 12 months would mean year 0, which does not exist, so the result stops at the
  // earliest date.
  if (months < 12) return MinValue().WithKind(kind);
  if (months / 12 > kLastYear) return MaxValue().WithKind(kind);
  const int year = static_cast<int>(months / 12);
  const int month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind) + TimeOfDay();
}

}  // namespace Glimmet

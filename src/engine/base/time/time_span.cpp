/*
 * Converts spans of time from numbers and text, writes them as text and adds or subtracts them.
 * Results pass through one clamp, computed in 128 bits so that an overflow is seen before the
 * value is narrowed to 64. Parse and ToString share one layout, with a single sign in front of the
 * whole.
 */
#include "engine/base/time/time_span.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/strings/text_scanner.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet {
namespace {

// The lower end is -max, not the type's minimum, so a clamped span can always be negated.
TimeSpan Saturated(__int128 ticks) {
  constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();
  return TimeSpan(ticks > kLongest ? kLongest : ticks < -kLongest ? -kLongest : static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  constexpr double kBeyondRange = 1e16;
  if (std::isnan(milliseconds)) return {};
  // llround needs a value that fits its result. 1e16 ms is 1e20 ticks, past the 64-bit range, so
  // infinities and huge inputs still end up clamped.
  const double bounded = std::fmax(-kBeyondRange, std::fmin(milliseconds, kBeyondRange));
  return Saturated(static_cast<__int128>(std::llround(bounded)) * kTicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  TextScanner scanner(trimmed);
  const bool negative = scanner.Take('-');
  std::optional<int64_t> days = 0;
  std::optional<int64_t> hours = scanner.TakeNumber(1, 8);
  // A dot shows that the first number was days: 1.02:03:04 is one day and two hours.
  if (scanner.Take('.')) {
    days = hours;
    hours = scanner.TakeNumber(1, 2);
  }
  const auto minutes = scanner.Take(':') ? scanner.TakeNumber(1, 2) : std::nullopt;
  const auto seconds = scanner.Take(':') ? scanner.TakeNumber(1, 2) : 0;
  const auto fraction = scanner.Take('.') ? scanner.TakeFraction() : 0;
  // Seconds and fraction default to 0 when their separator is absent, but are empty, and so
  // refused, when no number follows it. Minutes are required.
  if (!days || !hours || !minutes || !seconds || !fraction || !scanner.AtEnd()) return std::nullopt;
  if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;

  const int64_t time = *hours * kTicksPerHour + *minutes * kTicksPerMinute + *seconds * kTicksPerSecond + *fraction;
  // Eight digits of days can exceed 64 bits: 99,999,999 days are about 8.6e19 ticks.
  const __int128 total = static_cast<__int128>(*days) * kTicksPerDay + time;
  return Saturated(negative ? -total : total);
}

std::string TimeSpan::ToString() const {
  // The sign is written once, as each part below is negative too and loses its own through abs.
  std::string text = ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const int64_t fraction = ticks % kTicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
  return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  return Saturated(static_cast<__int128>(ticks) + other.ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  return Saturated(static_cast<__int128>(ticks) - other.ticks);
}

}  // namespace Glimmet

/*
 * Turns what a tester types into checked values and builds the option lists for picking a date and
 * time. Unusable text gives an empty optional, while some numbers outside their range are moved to
 * the nearest limit. No state is kept between calls.
 */
#include "admin/game/admin_page_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/strings/number_text.h"
#include "engine/base/time/date_time.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kLowestScale = 0.1f;
constexpr float kHighestScale = 10;
constexpr int kYearsBefore = 10;
constexpr int kYearCount = 20;
constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// Numbers start at 0 and run through the regular list into the explorer list. With 100 regular
// levels, 99 gives {99, 0}, 100 gives {100, 0} and 130 gives {100, 30}.
std::optional<LevelPosition> JumpByNumber(std::string_view text, int regularCount) {
  const std::optional<int> number = ParseInt(text);
  if (!number || *number < 0) return std::nullopt;
  if (*number < regularCount) return LevelPosition{*number, 0};
  return LevelPosition{regularCount, *number - regularCount};
}

std::optional<float> ParseTimeScale(std::string_view text) {
  const std::optional<float> scale = ParseFloat(text);
  // Must precede the clamp, which would turn infinity into 10 and let NaN through.
  if (!scale || !std::isfinite(*scale)) return std::nullopt;
  return std::clamp(*scale, kLowestScale, kHighestScale);
}

std::optional<int> ParseDifferenceCount(std::string_view text) {
  const std::optional<int> count = ParseInt(text);
  if (!count || *count < 1) return std::nullopt;
  return count;
}

std::optional<int> ParseInternetLevel(std::string_view text) {
  const std::optional<int> level = ParseInt(text);
  if (!level) return std::nullopt;
  return std::max(0, *level);
}

std::vector<std::string> YearOptions(int clockYear) {
  std::vector<std::string> years;
  // For 2024 the list runs from 2014 to 2033, with the clock's own year at index 10.
  for (int year = clockYear - kYearsBefore; year < clockYear - kYearsBefore + kYearCount; ++year) {
    years.push_back(std::to_string(year));
  }
  return years;
}

std::vector<std::string> MonthOptions() {
  return {kMonths.begin(), kMonths.end()};
}

std::vector<std::string> DayOptions(int year, int month) {
  std::vector<std::string> days;
  for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) days.push_back(std::to_string(day));
  return days;
}

std::vector<std::string> TwoDigitOptions(int count) {
  std::vector<std::string> options;
  for (int value = 0; value < count; ++value) options.push_back(fmt::format("{:02}", value));
  return options;
}

}  // namespace Glimmet::Pexo

/*
 * Keeps two comma-separated lists for each weekday in the store, session lengths and start
 * minutes, matched by position. Record loads a day's pairs, appends one and writes both lists
 * back; AverageStart reads the same pairs. The lists must be filtered, extended and trimmed alike,
 * or lengths would be paired with the wrong starts.
 */
#include "framework/core/tracking/session_start_statistics.h"

#include <algorithm>
#include <vector>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

constexpr int kShortestRecordedMinutes = 5;
constexpr size_t kMostEntries = 10;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDaysPerWeek = 7;

/// Position by position one session, oldest first.
struct Sessions {
  std::vector<int> lengths;
  std::vector<int> starts;
};

std::string LengthsKey(DayOfWeek day) {
  return "OSK.SessionLength." + EnumName(day);
}

std::string StartsKey(DayOfWeek day) {
  return "OSK.AvgSessionStart." + EnumName(day);
}

/// Skips each session of which either half cannot be read.
Sessions Load(DayOfWeek day) {
  const auto lengths = Split(Glimmet::Store::GetString(LengthsKey(day)), ',');
  const auto starts = Split(Glimmet::Store::GetString(StartsKey(day)), ',');
  Sessions sessions;
  for (size_t index = 0; index < std::min(lengths.size(), starts.size()); ++index) {
    // The fallbacks 0 and -1 both fail the test below; a start of 0 is midnight and valid.
    const int length = ParseInt(lengths[index]).value_or(0);
    const int start = ParseInt(starts[index]).value_or(-1);
    if (length <= 0 || start < 0 || start >= kMinutesPerDay) continue;
    sessions.lengths.push_back(length);
    sessions.starts.push_back(start);
  }
  return sessions;
}

void AppendAndStore(const std::string& key, std::vector<int> entries, int newest) {
  entries.push_back(newest);
  // Keeps the newest 10, so an eleventh entry pushes out the oldest. Without the min, last() would
  // be asked for more entries than a short list has.
  Glimmet::Store::SetString(key, Join(std::span(entries).last(std::min(entries.size(), kMostEntries)), ","));
}

}  // namespace

void SessionStartStatistics::Record(DateTime start, int minutes) {
  if (minutes < kShortestRecordedMinutes) return;
  // A session that runs past midnight belongs to the day on which it started.
  const auto day = static_cast<DayOfWeek>(start.DayOfWeek());
  const Sessions sessions = Load(day);
  AppendAndStore(LengthsKey(day), sessions.lengths, minutes);
  AppendAndStore(StartsKey(day), sessions.starts, static_cast<int>(start.TimeOfDay().TotalMinutes()));
}

std::optional<int> SessionStartStatistics::AverageStart(std::span<const DayOfWeek> days) {
  int64_t weighted = 0;
  int64_t weights = 0;
  for (const DayOfWeek day : days) {
    const Sessions sessions = Load(day);
    for (size_t index = 0; index < sessions.lengths.size(); ++index) {
      // A 30 minute session at minute 600 and a 10 minute one at 1200 give 30000 / 40 = 750, which
      // is 12:30.
      weighted += int64_t{sessions.lengths[index]} * sessions.starts[index];
      weights += sessions.lengths[index];
    }
  }
  return weights > 0 ? std::optional(static_cast<int>(weighted / weights)) : std::nullopt;
}

std::string SessionStartStatistics::ServiceLog() {
  std::string log;
  for (int number = 1; number <= kDaysPerWeek; ++number) {
    // 7 % 7 is 0, which puts Sunday last.
    const auto day = static_cast<DayOfWeek>(number % kDaysPerWeek);
    const int start = AverageStart({&day, 1}).value_or(0);
    log += fmt::format("\n{0} session length: {1}\n{0} session start: {2}:{3}", ToLower(EnumName(day)),
                       Glimmet::Store::GetString(LengthsKey(day)), start / kMinutesPerHour, start % kMinutesPerHour);
  }
  return log;
}

}  // namespace Glimmet::Vorn::Ostrel::Core

/*
 * Works out at which hours notifications may fire, and how their ids are built, stored and taken
 * apart, without keeping state. One list of candidate hours in ascending order passes from
 * function to function: it is built from the current time, then a date is picked and hours are
 * dropped from the front. Each step therefore measures from whatever the step before has left as
 * the first candidate.
 */
#include "game/services/notifications/notification_rules.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::Pexo::NotificationRules {
namespace {

constexpr std::string_view kIdSeparator = ";;";
constexpr size_t kIdDigits = 6;

/// A whole number of the pattern; nothing for one that is no number or lies outside an int.
std::optional<int> WholeNumber(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // The range test has to come before the cast, since converting a double outside an int's range
  // is undefined. A fraction is cut off: 2.9 gives 2.
  if (!std::isfinite(number) || number < INT32_MIN || number > INT32_MAX) return std::nullopt;
  return static_cast<int>(number);
}

/// The member `key` as a whole number, 0 when it is absent.
int Member(const nlohmann::json& json, const char* key) {
  // A missing key gives 0, but a key that is present with null or a string throws, which
  // ParsePattern turns into an empty result.
  const auto found = json.find(key);
  if (found == json.end()) return 0;
  if (const std::optional<int> number = WholeNumber(*found)) return *number;
  throw std::invalid_argument(std::string(key) + " is no whole number");
}

std::string TwoDigits(int value) {
  return value <= 9 ? fmt::format("0{}", value) : std::to_string(value);
}

void RemoveBeforeSelectedDate(std::vector<DateTime>& times, std::vector<DateTime>::iterator selected) {
  times.erase(times.begin(), selected);
}

}  // namespace

std::optional<NotificationPattern> ParsePattern(std::string_view text) {
  const nlohmann::json json = ParseBoundedJson(text);
  if (!json.is_object()) return std::nullopt;
  NotificationPattern pattern;
  try {
    pattern.regularSetupTime = Member(json, "regularSetupTime");
    pattern.wheelSetupTime = Member(json, "wheelSetupTime");
    pattern.template_ = json.value("template", "");
    pattern.maxNotifInDay = Member(json, "maxNotifInDay");
    pattern.totalCount = Member(json, "totalCount");
    if (const auto gaps = json.find("dayFrequency"); gaps != json.end()) {
      if (!gaps->is_array()) return std::nullopt;
      for (const nlohmann::json& gap : *gaps) {
        const std::optional<int> days = WholeNumber(gap);
        if (!days) return std::nullopt;
        pattern.dayFrequency.push_back(*days);
      }
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  return pattern;
}

// At 14:35 the first whole hour is 15:00; 15:00 and 16:00 are dropped, so the list starts at
// 17:00. The two dropped are candidates, not clock hours: at 21:10 they are 22:00 and 9:00 of the
// next day, and the list starts at 10:00.
std::vector<DateTime> NotificationTimeRulesBeforeSelection(DateTime now) {
  const DateTime first = now.Date().AddHours(now.Hour() + 1);
  const DateTime end = first.AddDays(kDayCountBetweenMinAndMaxTime);
  std::vector<DateTime> times;
  for (DateTime time = first; time < end; time = time.AddHours(1)) {
    if (time.Hour() >= kMinHour && time.Hour() <= kMaxHour) times.push_back(time);
  }
  if (times.size() <= kMinHourAfterAppQuit) return {};
  times.erase(times.begin(), times.begin() + kMinHourAfterAppQuit);
  return times;
}

int DayDifference(DateTime from, DateTime to) {
  // Both times are cut to midnight first, so 23:00 to 1:00 of the next day counts as 1.
  return static_cast<int>((to.Date() - from.Date()).Ticks() / TimeSpan::kTicksPerDay);
}

std::optional<DateTime> SelectAppropriateDate(std::vector<DateTime>& times, int hour) {
  const auto found = std::ranges::find_if(times, [hour](DateTime time) { return time.Hour() == hour; });
  if (found == times.end()) return std::nullopt;
  RemoveBeforeSelectedDate(times, found);
  return times.front();
}

void NotificationTimeRulesAfterSelection(std::vector<DateTime>& times, DateTime selected) {
  if (times.size() < kMinTimeBetweenNotifications + 1) return times.clear();
  // Each step reads the list as the earlier steps have left it.
  for (size_t position = 0; position < kMinTimeBetweenNotifications && position < times.size(); ++position) {
    // The test reads `position` while the erase takes the front, so the list slides under the
    // index. After a selection at 10:00 four hours go and 14:00 comes first; after one at 20:00
    // two go, since position 2 then holds 10:00 of the next day, and 22:00 comes first.
    if (times[position].Date() == selected.Date()) times.erase(times.begin());
  }
}

void RemoveAfterTimesOfSelectedDate(std::vector<DateTime>& times, int dayGap) {
  if (times.empty()) return;
  const DateTime first = times.front();
  for (size_t position = 1; position < times.size(); ++position) {
    if (DayDifference(first, times[position]) >= dayGap) {
      // The + 1 takes the match as well: from 14:00 with a gap of 1, the match is 9:00 of the next
      // day and 10:00 becomes the first.
      times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(position) + 1);
      return;
    }
  }
  times.clear();
}

int NotificationId(int channelType, int id, int position) {
  // Channel 10, type 8 and position 1 give 100801. With a two-digit channel, type and position
  // must stay below 100, or the id outgrows the six digits that SplitId cuts by place.
  if (std::to_string(id).size() == kIdDigits) id = ParseInt(std::to_string(id).substr(2, 2)).value_or(100000);
  return ParseInt(fmt::format("{}{}{}", channelType, TwoDigits(id), TwoDigits(position))).value_or(100000);
}

std::vector<int> ReadIds(std::string_view text) {
  std::vector<int> ids;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(kIdSeparator, start), text.size());
    if (const auto id = ParseInt(text.substr(start, end - start))) ids.push_back(*id);
    // After the last part `end` is the text's size, so this step passes it and ends the loop: for
    // "100800;;100901" `start` runs 0, 8, 16.
    start = end + kIdSeparator.size();
  }
  return ids;
}

std::string WriteIds(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += (text.empty() ? "" : std::string(kIdSeparator)) + std::to_string(id);
  return text;
}

std::optional<IdFields> SplitId(int id) {
  const std::string text = std::to_string(id);
  if (text.size() < kIdDigits) return std::nullopt;
  // Fields are cut by place, so 100800 gives 10, 8 and 0.
  const auto field = [&text](size_t from) { return ParseInt(text.substr(from, 2)).value_or(0); };
  return IdFields{field(0), field(2), field(4)};
}

}  // namespace Glimmet::Pexo::NotificationRules

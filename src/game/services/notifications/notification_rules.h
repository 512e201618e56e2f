#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time/date_time.h"

namespace Glimmet::Pexo::NotificationRules {

/// The remote plan: on which hours and days the notifications of a set are placed.
struct NotificationPattern {
  /// The hour of day of the notifications; -1 takes the hour and minute at which the session began.
  int regularSetupTime = 0;
  int wheelSetupTime = 0;
  /// One character a slot, repeated: 'R' is a notification. "E" alone is the plan of fixed daily delays.
  std::string template_;
  int maxNotifInDay = 0;
  int totalCount = 0;
  /// Gaps in days, used in turn.
  std::vector<int> dayFrequency;
};

/// Nothing for a text that is not one JSON object of these fields with their types.
std::optional<NotificationPattern> ParsePattern(std::string_view text);

constexpr int kMinHour = 9;
constexpr int kMaxHour = 22;
constexpr int kDayCountBetweenMinAndMaxTime = 60;
constexpr int kMinHourAfterAppQuit = 2;
constexpr int kMinTimeBetweenNotifications = 4;

/// The whole hours from 9:00 to 22:00 of the coming 60 days, without the first two.
std::vector<DateTime> NotificationTimeRulesBeforeSelection(DateTime now);

/// Whole calendar days from `from` to `to`.
int DayDifference(DateTime from, DateTime to);

/// Drops the candidates before the first one on `hour` and answers it; nothing, and nothing dropped, when no
/// candidate falls on that hour.
std::optional<DateTime> SelectAppropriateDate(std::vector<DateTime>& times, int hour);
/// After a selection, which is the first candidate: drops it and the following hours of its day, as far as the next
/// positions go.
void NotificationTimeRulesAfterSelection(std::vector<DateTime>& times, DateTime selected);
/// Drops candidates up to and with the first one that lies `dayGap` days or more after the first candidate.
void RemoveAfterTimesOfSelectedDate(std::vector<DateTime>& times, int dayGap);

/// The six-digit id: the channel's number, the notification's type and its position in the plan. An id that already
/// has six digits gives back the type within it first.
int NotificationId(int channelType, int id, int position);

/// The stored list of ids, "100800;;100901"; parts that are not numbers are skipped.
std::vector<int> ReadIds(std::string_view text);
std::string WriteIds(const std::vector<int>& ids);

/// Digits 3-4 and 5-6 of a six-digit id, the type and the position; nothing for an id of fewer digits.
struct IdFields {
  int group;
  int type;
  int order;
};
std::optional<IdFields> SplitId(int id);

}  // namespace Glimmet::Pexo::NotificationRules

#include "framework/core/tools/date_time_api.h"

#include "engine/store/store.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

constexpr std::string_view kMonthsKey = "date_extension_time_travelled_month_count_key";
constexpr std::string_view kDaysKey = "date_extension_time_travelled_day_count_key";
constexpr std::string_view kHoursKey = "date_extension_time_travelled_hour_count_key";
constexpr std::string_view kMinutesKey = "date_extension_time_travelled_minute_count_key";

void Add(std::string_view key, int64_t count) {
  Store::SetInt(key, static_cast<int32_t>(Store::GetInt(key) + count));
}

}  // namespace

void DateTimeAPI::TimeTravel(int months, int days, int hours, int minutes) {
  Add(kMonthsKey, months);
  Add(kDaysKey, days);
  Add(kHoursKey, hours);
  Add(kMinutesKey, minutes);
}

void DateTimeAPI::ResetTimeTravel() {
  for (const std::string_view key : {kMonthsKey, kDaysKey, kHoursKey, kMinutesKey}) Store::SetInt(key, 0);
}

int DateTimeAPI::TimeTravelledMonthCount() {
  return Store::GetInt(kMonthsKey);
}

int DateTimeAPI::TimeTravelledDayCount() {
  return Store::GetInt(kDaysKey);
}

int DateTimeAPI::TimeTravelledHourCount() {
  return Store::GetInt(kHoursKey);
}

int DateTimeAPI::TimeTravelledMinuteCount() {
  return Store::GetInt(kMinutesKey);
}

DateTime DateTimeAPI::Shifted(DateTime time) {
  return time.AddMonths(TimeTravelledMonthCount())
      .AddDays(TimeTravelledDayCount())
      .AddHours(TimeTravelledHourCount())
      .AddMinutes(TimeTravelledMinuteCount());
}

}  // namespace Glimmet::Vorn::Ostrel

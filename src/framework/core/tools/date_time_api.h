#pragma once

#include "engine/base/time/date_time.h"

namespace Glimmet::Vorn::Ostrel {

/// A clock for testing what depends on time: the device's, shifted by a stored offset that testers can move.
class DateTimeAPI {
 public:
  static DateTime Now() { return Shifted(DateTime::Now()); }
  static DateTime UtcNow() { return Shifted(DateTime::UtcNow()); }
  static DateTime Today() { return Now().Date(); }
  static DateTime UnixEpoch() { return DateTime::UnixEpoch(); }

  /// Adds to the offset; negative counts move back.
  static void TimeTravel(int months, int days, int hours, int minutes);
  static void ResetTimeTravel();

  static int TimeTravelledMonthCount();
  static int TimeTravelledDayCount();
  static int TimeTravelledHourCount();
  static int TimeTravelledMinuteCount();

 private:
  static DateTime Shifted(DateTime time);
};

}  // namespace Glimmet::Vorn::Ostrel

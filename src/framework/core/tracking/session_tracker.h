#pragma once

#include <string>

#include "engine/base/listener.h"
#include "engine/base/time/date_time.h"
#include "framework/core/tracking/session_start_statistics.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// Divides the use of the application into sessions, and reports retention and daily time.
///
/// A subsession runs from the launch or a resume to the next pause, whatever its reason. It opens a new session when
/// it begins more than half an hour after the last one ended, also across a restart. An active day is a span of 24
/// hours counted from the first start. Dates are UTC, and lengths are seconds of unpaused use.
class SessionTracker {
 public:
  static constexpr int SESSION_RESET_TIME_SECONDS = 1800;

  static void Init();

  static DateTime FirstOpen();
  /// The active day on which the current session started.
  static int DaysSinceFirstOpen();
  static DateTime SessionStart();
  static DateTime PreviousSessionStart();
  static DateTime SubsessionStart();
  static DateTime PreviousSubsessionEnd();

  static bool IsFirstSessionEver();
  /// By the calendar date.
  static bool IsFirstSessionToday();
  /// Whether the current subsession opened its session.
  static bool IsNewSession();
  static bool IsFirstOpen() { return IsFirstSessionEver() && IsNewSession(); }

  static float SessionLength();
  static float PreviousSessionLength();
  static float SubsessionLength();
  /// The time between the last two subsessions; 0 during a pause.
  static float LastBackgroundLength();
  static float DailyTimeSpent();
  static float TotalTimeSpent();

  static int GetSessionCount();
  static int GetActiveDayCount();
  static int GetTotalDayCount() { return GetActiveDayCount(); }

  /// When sessions start on average, as a minute of the day; 0 without any on that weekday.
  static int GetAvgSessionStartMinute(DayOfWeek day);
  /// Over all weekdays; the current minute without any.
  static int GetTotalAvgSessionStartMinute();

  /// A listener that comes after the launch has missed that session, and reads `IsNewSession` instead.
  static void AddSessionStartListener(Listener<> listener);
  static void RemoveSessionStartListener(const Listener<>& listener);

  /// For the testers' panel.
  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::Core

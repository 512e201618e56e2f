#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/time/date_time.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Core {

GLIMMET_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// The stored starts and lengths of the latest sessions of each weekday, which tell when the player likes to play.
class SessionStartStatistics {
 public:
  /// A short session is not recorded.
  static void Record(DateTime start, int minutes);

  /// The minute of the day at which sessions start, weighted by their lengths; nothing without any.
  static std::optional<int> AverageStart(std::span<const DayOfWeek> days);

  /// Two lines for each weekday, from Monday on.
  static std::string ServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::Core

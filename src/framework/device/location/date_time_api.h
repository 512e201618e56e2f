#pragma once

#include "engine/base/time/date_time.h"
#include "engine/base/time/time_span.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// A clock that takes the date and time from the IP-geolocation service (the settings `geolocation.url` and
/// `geolocation.key`) instead of the device, and advances it by the real time that has passed since the answer.
/// Until an answer arrives, and when none can be read, it is the device's clock. Not to be confused with the testers'
/// adjustable clock of the framework's root namespace.
class DateTimeAPI {
 public:
  struct DateTimeData {
    DateTime CurrentTime;
    /// Local time minus UTC.
    TimeSpan Offset;
    TimeSpan RealTimeSinceStartup;
    bool IsServerBased = false;
  };

  static constexpr std::string_view SUCCESS_STATUS_STRING = "success";

  /// Starts from the device's clock, and asks the service once the network is reachable when
  /// `DeveloperData::DateTimeAPIAutoRequest` is set.
  static void Init();
  static DateTimeData Now();
  static bool IsRequesting();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

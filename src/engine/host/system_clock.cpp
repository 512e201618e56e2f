/*
 * Reads the machine's clocks and its zone and converts them to the engine's seconds and ticks.
 */
#include "engine/host/system_clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/time/date_time.h"

namespace Glimmet {

double SystemClock::RealSeconds() const {
  // Unlike the monotonic clock, this one counts the time that the machine spends asleep.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

int64_t SystemClock::UtcTicks() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The system clock counts from 1970 but ticks from the origin of `DateTime`, so the epoch's own
  // ticks are added.
  return DateTime::UnixEpoch().Ticks() + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int64_t SystemClock::ZoneOffsetTicks(int64_t utcTicks) const {
  const time_t moment = (utcTicks - DateTime::UnixEpoch().Ticks()) / kTicksPerSecond;
  tm local{};
  // `tm_gmtoff` holds seconds east of UTC, daylight saving included: 3600 for one hour ahead. A
  // moment that cannot be converted counts as UTC.
  return localtime_r(&moment, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

}  // namespace Glimmet

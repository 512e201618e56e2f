#pragma once

#include <atomic>
#include <cmath>

#include "engine/base/time/clock.h"

namespace Glimmet {

/// A clock that moves only when it is told to. It starts at 2026-03-07 14:05:09 UTC, in the zone UTC.
class SimulatedClock : public Clock {
 public:
  static constexpr int64_t kDefaultUtcTicks = 639'084'891'090'000'000;

  double RealSeconds() const override { return realSeconds; }
  int64_t UtcTicks() const override { return utcAtStart + ToTicks(realSeconds); }
  int64_t ZoneOffsetTicks(int64_t /*utcTicks*/) const override { return zoneOffset; }

  /// Lets time pass: real time and the wall clock move together.
  void Advance(double seconds) { realSeconds = realSeconds + seconds; }

  /// These two move the wall clock alone, as a user who sets the date does.
  void SetUtcTicks(int64_t ticks) { utcAtStart = ticks - ToTicks(realSeconds); }
  void ShiftWallClock(double seconds) { utcAtStart += ToTicks(seconds); }

  void SetZoneOffsetTicks(int64_t ticks) { zoneOffset = ticks; }

 private:
  static int64_t ToTicks(double seconds) { return std::llround(seconds * kTicksPerSecond); }

  std::atomic<double> realSeconds = 0;
  std::atomic<int64_t> utcAtStart = kDefaultUtcTicks;
  std::atomic<int64_t> zoneOffset = 0;
};

}  // namespace Glimmet

#pragma once

#include <cstdint>

namespace Glimmet {

/// Where all time comes from. The host provides one; nothing else reads a system clock. Any thread may read it.
class Clock {
 public:
  /// A tick is 100 ns.
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  virtual ~Clock() = default;

  /// Seconds since some fixed moment; never goes back, and runs on while the application is paused.
  virtual double RealSeconds() const = 0;
  /// The wall clock, in ticks since 0001-01-01 00:00 UTC.
  virtual int64_t UtcTicks() const = 0;
  /// How far local time is ahead of UTC at that moment.
  virtual int64_t ZoneOffsetTicks(int64_t utcTicks) const = 0;

  /// The running application's clock; without an application, one that stands still.
  static const Clock& Current();
  /// `clock` must outlive the application.
  static void Install(const Clock& clock);
};

}  // namespace Glimmet

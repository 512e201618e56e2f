#pragma once

#include "engine/base/time/clock.h"

namespace Glimmet {

/// The machine's own time and zone.
class SystemClock final : public Clock {
 public:
  double RealSeconds() const override;
  int64_t UtcTicks() const override;
  int64_t ZoneOffsetTicks(int64_t utcTicks) const override;
};

}  // namespace Glimmet

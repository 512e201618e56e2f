/*
 * Holds a pointer to the installed clock without owning it, and falls back to a standing clock
 * while none is installed. The atomic pointer lets threads read it during an installation.
 */
#include "engine/base/time/clock.h"

#include <atomic>

#include "engine/base/statics.h"
#include "engine/base/time/simulated_clock.h"

namespace Glimmet {
namespace {

Slot<std::atomic<const Clock*>> installed;

}  // namespace

[[gnu::hot]] const Clock& Clock::Current() {
  static const SimulatedClock standingClock;
  const Clock* clock = *installed;
  return clock ? *clock : standingClock;
}

void Clock::Install(const Clock& clock) {
  *installed = &clock;
}

}  // namespace Glimmet

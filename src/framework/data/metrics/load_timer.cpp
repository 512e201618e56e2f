/*
 * Measures a span on the real-time clock and logs it as one event. `Stop` leaves the start time in
 * place, so a second `Stop` measures from the same `Start`.
 */
#include "framework/data/metrics/load_timer.h"

#include "engine/base/statics.h"
#include "engine/scene/time.h"
#include "framework/data/analytics/analytics.h"

namespace Glimmet::Vorn::Ostrel::Tools::Misc {
namespace {

Slot<double> startTime;

}  // namespace

void LoadTimer::Start() {
  *startTime = Time::RealSinceStartup();
}

void LoadTimer::Stop() {
  const auto seconds = static_cast<float>(Time::RealSinceStartup() - *startTime);
  GameData::Analytics::LogEvent("load_time", {{"dur", seconds}});
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Misc

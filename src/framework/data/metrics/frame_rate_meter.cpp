/*
 * Turns frame times into one rate sample per period and runs a two-state machine over the latest
 * samples. `CountFrames` adds the samples, then asks `StaysStable` or `Recovers`, depending on the
 * current state. While unstable, samples pushed out of the window collect in `kept`, and
 * `CountDrops` turns them into spikes and seconds.
 */
#include "framework/data/metrics/frame_rate_meter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/strings/number_text.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

constexpr size_t kWindowLength = 50;
// Above this, an unstable stretch is counted in parts: at ten samples a second, after about 20
// seconds.
constexpr size_t kMostKeptSamples = 200;
/// These two differ so that the state does not flicker.
constexpr double kUnstableDeviation = 12;
constexpr double kRecoveryDeviation = 8;
/// Shares of the usual frame rate.
constexpr double kDropBegins = 0.8;
constexpr double kDropEnds = 0.9;

// Needs at least one sample, or it divides by zero. The callers here see to that.
double Mean(const std::deque<double>& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

}  // namespace

double StandardDeviation(const std::deque<double>& samples) {
  if (samples.size() < 2) return -1;
  const double mean = Mean(samples);
  double squares = 0;
  for (const double sample : samples) squares += (sample - mean) * (sample - mean);
  // Divides by n - 1: samples 40 and 60 give sqrt(200 / 1), about 14.1.
  return std::sqrt(squares / static_cast<double>(samples.size() - 1));
}

Drops FindDrops(const std::deque<double>& samples, double usualFps) {
  Drops drops;
  bool isDropping = false;
  for (const double sample : samples) {
    // With a usual rate of 60, a drop begins at 48 or less and ends above 54. So 60, 47, 52, 55,
    // 50 hold one drop of two samples, 0.2 seconds.
    const bool isLow = sample <= (isDropping ? kDropEnds : kDropBegins) * usualFps;
    if (isLow && !isDropping) ++drops.count;
    if (isLow) drops.seconds += FrameRateMeter::kPeriodSeconds;
    isDropping = isLow;
  }
  return drops;
}

void FrameRateMeter::Restart(const Figures& start) {
  figures = start;
  // Time must match the restored period count; starting from 0, no sample would be taken until it
  // had caught up.
  timePassed = start.periodCount * kPeriodSeconds;
  stableFps = 0;
  frameCount = 0;
  isStable = true;
  window.clear();
}

bool FrameRateMeter::CountFrame(double seconds) {
  if (++frameCount < kFirstSampledFrame) return false;
  return CountFrames(seconds, seconds);
}

bool FrameRateMeter::CountFrames(double seconds, double lastFrameSeconds) {
  timePassed += seconds;
  const int period = static_cast<int>(timePassed / kPeriodSeconds);
  // A long frame can span several periods. With 10 periods at an average of 60 and 1.05 seconds
  // passed, a frame of 0.2 seconds leads to period 12: its rate of 5 enters the window twice, and
  // the average becomes (5 * 2 + 60 * 10) / 12, about 50.8.
  const int periodsPassed = period - figures.periodCount;
  if (periodsPassed <= 0) return false;

  const double fps = 1 / lastFrameSeconds;
  figures.averageFps = (fps * periodsPassed + figures.averageFps * figures.periodCount) / period;
  figures.periodCount = period;
  window.insert(window.end(), periodsPassed, fps);

  const bool wasStable = isStable;
  isStable = wasStable ? StaysStable() : Recovers();
  return isStable != wasStable;
}

bool FrameRateMeter::StaysStable() {
  while (window.size() > kWindowLength) window.pop_front();
  const double deviation = StandardDeviation(window);
  // Returning here leaves `stableFps` at its last stable value, which `CountDrops` needs as a
  // reference while the stretch lasts.
  if (deviation > kUnstableDeviation) {
    Core::Log::Info(Tag::LIFECYCLE, "FPS instability detected, standard deviation: " + NumberText(deviation));
    return false;
  }
  stableFps = Mean(window);
  return true;
}

bool FrameRateMeter::Recovers() {
  for (; window.size() > kWindowLength; window.pop_front()) kept.push_back(window.front());
  if (StandardDeviation(window) > kRecoveryDeviation) {
    if (kept.size() > kMostKeptSamples) CountDrops("persists for too long");
    return false;
  }
  stableFps = Mean(window);
  CountDrops("recovered");
  return true;
}

void FrameRateMeter::CountDrops(const char* occasion) {
  // Nothing has left the window if the stretch ended before it outgrew its length; the window
  // itself is counted then.
  if (kept.empty()) kept = window;
  // The higher of the two is the usual rate, so a recovery at a lower rate does not hide the drops
  // before it.
  const Drops drops = FindDrops(kept, std::max(stableFps, Mean(kept)));
  kept.clear();
  figures.spikeCount += drops.count;
  figures.totalUnstableDuration += drops.seconds;
  Core::Log::Info(Tag::LIFECYCLE, fmt::format("FPS instability {}, spike count: {}, unstable duration: {}", occasion,
                                              drops.count, NumberText(drops.seconds)));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

/*
 * Advances the frame times once per BeginFrame, so that they stay the same throughout a frame;
 * only RealSinceStartup reads the clock on each call. Launch sets the zero point and has to come
 * before the first frame.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/statics.h"
#include "engine/base/time/clock.h"

namespace Glimmet {
namespace {

struct FrameClock {
  double launchTime = 0;
  double elapsed = 0;
  double unscaledElapsed = 0;
  double deltaSum = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frameCount = 0;
};

Slot<FrameClock> state;

}  // namespace

[[gnu::hot]] float Time::Delta() {
  return state->delta;
}

[[gnu::hot]] float Time::UnscaledDelta() {
  return state->unscaledDelta;
}

[[gnu::hot]] double Time::Elapsed() {
  return state->elapsed;
}

[[gnu::hot]] double Time::DeltaSum() {
  return state->deltaSum;
}

[[gnu::hot]] double Time::UnscaledElapsed() {
  return state->unscaledElapsed;
}

[[gnu::hot]] double Time::RealSinceStartup() {
  return Clock::Current().RealSeconds() - state->launchTime;
}

[[gnu::hot]] int64_t Time::FrameCount() {
  return state->frameCount;
}

float Time::Scale() {
  return state->scale;
}

void Time::SetScale(float scale) {
  state->scale = std::isfinite(scale) && scale > 0 ? scale : 0;
}

void Time::Launch() {
  state->launchTime = Clock::Current().RealSeconds();
}

[[gnu::hot]] void Time::BeginFrame() {
  const double now = RealSinceStartup();
  const double length = now - state->unscaledElapsed;
  // A frame of 2 seconds at scale 0.5 adds 1/6 second to scaled time, while the unscaled delta is
  // 2.
  const double scaledLength = std::min(length, kLongestScaledFrame) * state->scale;
  state->unscaledElapsed = now;
  state->unscaledDelta = static_cast<float>(length);
  state->elapsed += scaledLength;
  state->delta = static_cast<float>(scaledLength);
  // Adds the rounded float, not scaledLength, to match a caller who sums Delta in double.
  state->deltaSum += state->delta;
  ++state->frameCount;
}

}  // namespace Glimmet

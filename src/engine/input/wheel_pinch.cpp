#include "engine/input/wheel_pinch.h"

#include <cmath>
#include <limits>

#include "engine/render/screen.h"

namespace Glimmet {
namespace {

/// Half the distance of the fingers, as shares of the screen's width.
constexpr float kSpreadingHalfGap = 0.04f;
constexpr float kClosingHalfGap = 0.34f;
constexpr float kLeastHalfGap = 0.03f;
constexpr float kMostHalfGap = 0.46f;
constexpr float kHalfGapPerNotch = 0.06f;

constexpr float kMostNotchesAhead = 8;
constexpr float kMostNotchesPerFrame = 0.4f;
/// The share of the outstanding turn that one frame plays.
constexpr float kGlide = 0.3f;
constexpr float kNegligibleNotches = 0.02f;
constexpr int kFramesBeforeLifting = 6;

int64_t PointerOf(int side) {
  return std::numeric_limits<int64_t>::min() + 1 + side;
}

}  // namespace

void WheelPinch::Turn(float notches, Vec2 position) {
  notchesLeft = std::clamp(notchesLeft + notches, -kMostNotchesAhead, kMostNotchesAhead);
  pointer = position;
}

void WheelPinch::Cancel() {
  *this = {};
}

bool WheelPinch::IsResting() const {
  return !down && std::abs(notchesLeft) <= kNegligibleNotches;
}

void WheelPinch::Step(FingerTracker& tracker) {
  const bool turning = std::abs(notchesLeft) > kNegligibleNotches;
  const float width = Screen::Width();
  if (!down) {
    // It waits for the fingers of the last pinch to go, and does not join a drag.
    if (!turning || !tracker.Touches().empty()) return;
    down = true;
    centre = pointer;
    halfGap = (notchesLeft > 0 ? kSpreadingHalfGap : kClosingHalfGap) * width;
    for (const int side : {-1, 1}) tracker.Down(PointerOf(side), FingerPosition(side), true);
    return;
  }

  restingFrames = turning ? 0 : restingFrames + 1;
  if (turning) {
    const float notches = std::clamp(notchesLeft * kGlide, -kMostNotchesPerFrame, kMostNotchesPerFrame);
    halfGap += notches * kHalfGapPerNotch * width;
    notchesLeft -= notches;
    for (const int side : {-1, 1}) tracker.Move(PointerOf(side), FingerPosition(side));
  }
  if (restingFrames >= kFramesBeforeLifting || halfGap < kLeastHalfGap * width || halfGap > kMostHalfGap * width) {
    down = false;
    for (const int side : {-1, 1}) tracker.Up(PointerOf(side), FingerPosition(side));
  }
}

}  // namespace Glimmet

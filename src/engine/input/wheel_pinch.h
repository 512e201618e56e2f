#pragma once

#include "engine/input/finger_tracker.h"

namespace Glimmet {

/// Plays the mouse wheel as two fingers, left and right of the pointer, that glide apart or together and lift when
/// the wheel rests.
class WheelPinch {
 public:
  void Turn(float notches, Vec2 position);
  void Cancel();
  /// Reports this frame's movement of the two fingers.
  void Step(FingerTracker& tracker);
  /// Its fingers are up and the wheel has come to rest: a step does nothing.
  bool IsResting() const;

 private:
  Vec2 FingerPosition(int side) const { return centre + Vec2(side * halfGap, 0); }

  Vec2 pointer{};
  Vec2 centre{};
  float halfGap = 0;
  float notchesLeft = 0;
  int restingFrames = 0;
  bool down = false;
};

}  // namespace Glimmet

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/input.h"

namespace Glimmet::Pexo {

/// What is known of one finger, up to and including the frame in which it is lifted.
struct TouchInfo {
  int id = 0;
  /// In screen pixels.
  Vec2 startPosition{0};
  /// In game time.
  double startTime = 0;
  /// It took part in a pinch, or fired a hold zoom.
  bool isZoomed = false;
  /// It has become a pan.
  bool isDragged = false;
};

/// The fingers on the screen. The touch handlers never call one another: they mark a finger here.
class TouchData {
 public:
  static TouchData& Instance();

  /// Brings the table in line with this frame's touches. True only for the first call in a frame, which does the work.
  bool Refresh(std::span<const Touch> touches);
  /// Throws for a finger that is not on the screen.
  TouchInfo& GetTouchInfo(int fingerId);

 private:
  std::vector<TouchInfo> activeTouches;
  int64_t refreshedInFrame = -1;
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/base/math.h"

/// Where the two copies of the picture lie, in world units.
namespace Glimmet::Pexo::PlayField {

/// Of a copy at scale 1, and of the window through which it is seen.
constexpr Vec2 kPictureSize{16.5f, 11};
/// The upper window's centre is this far above the origin, and the lower one's as far below it.
constexpr float kWindowOffset = 5.75f;
constexpr float kWindowCornerRadius = 0.5f;

/// Sorting orders. Effects go above them.
constexpr int kPictureOrder = 0;
constexpr int kPatchOrder = 1;
constexpr int kRingOrder = 10;

}  // namespace Glimmet::Pexo::PlayField

#pragma once

/// From the engine's spaces to the driver's: pixels from the top left of the screen.

#include "engine/base/math.h"

namespace Glimmet::Drive {

/// Between the engine's screen points and the driver's, in either direction.
Vec2 FlipY(Vec2 point);
Rect FlipY(Rect box);
/// Through the main camera.
Vec2 PointOf(Vec3 world);
Rect BoxOf(Rect world);

}  // namespace Glimmet::Drive

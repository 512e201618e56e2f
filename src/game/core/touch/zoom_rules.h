#pragma once

/// The arithmetic of zooming and panning. Positions are those of the upper copy of the picture, in world units.

#include "engine/base/math.h"

namespace Glimmet::Pexo {

/// The least scale at rest; a pinch below it only stretches the picture.
constexpr float kMinScale = 1;

/// The nearest position at which a copy of that scale covers its window. `withOffset` is for a world position; without
/// it the position is local, that is from the place of rest.
Vec3 ClampPositionBasedOnScale(Vec3 position, float scale, bool withOffset);

/// Where a copy at `current` goes when a finger pulls it to `wanted`: beyond the limits it resists like a rubber band.
Vec3 ClampPositionWithElasticity(Vec3 wanted, Vec3 current, float scale);

/// The scale after one step of a pinch whose fingers close at `pinchAmount` world units a second.
float ScaleAfterPinch(float scale, float pinchAmount, float maxScale);

/// The world position at `newScale` that keeps the picture point under `anchor` in place, as far as the limits allow.
Vec3 PositionAfterZoom(Vec3 position, float scale, float newScale, Vec2 anchor);

/// How far a picture that is let go at `velocity` would glide.
Vec2 GlideOf(Vec2 velocity);

}  // namespace Glimmet::Pexo

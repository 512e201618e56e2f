#include "game/core/touch/zoom_rules.h"

#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

/// Beyond a limit a finger keeps only 1 minus this share of its effect, on the position and on the scale.
constexpr float kElasticDragResistance = 0.95f;
constexpr float kElasticZoomResistance = 0.95f;
/// Scale per thousand world units a second by which the fingers close.
constexpr float kZoomSpeed = 2;
/// The glide grows with the square of the speed of release.
constexpr float kMomentumStrength = 4;
/// Below this scale the way back from beyond the limits is damped as well.
constexpr float kFreeReturnScale = 1.5f;
/// The damping of a step below scale 1 would change its sign for a longer step.
constexpr float kLongestElasticStep = 0.5f;

}  // namespace

Vec3 ClampPositionBasedOnScale(Vec3 position, float scale, bool withOffset) {
  const Vec2 reach = PlayField::kPictureSize / 2.0f * (std::max(scale, 1.0f) - 1);
  const Vec2 rest(0, withOffset ? PlayField::kWindowOffset : 0);
  return {glm::clamp(Vec2(position), rest - reach, rest + reach), position.z};
}

Vec3 ClampPositionWithElasticity(Vec3 wanted, Vec3 current, float scale) {
  Vec3 result = ClampPositionBasedOnScale(wanted, scale, true);
  for (const int axis : {0, 1}) {
    const float overshoot = std::abs(wanted[axis] - result[axis]);
    if (overshoot == 0) continue;
    const bool resists = overshoot > std::abs(current[axis] - result[axis]) || scale < kFreeReturnScale;
    result[axis] = current[axis] + (wanted[axis] - current[axis]) * (resists ? 1 - kElasticDragResistance : 1);
  }
  return result;
}

float ScaleAfterPinch(float scale, float pinchAmount, float maxScale) {
  const float wanted = scale - pinchAmount * kZoomSpeed / 1000;
  if (wanted > scale && wanted > maxScale) return scale + (wanted - scale) * (1 - kElasticZoomResistance);
  if (wanted < scale && wanted < kMinScale) {
    const float step = std::min(scale - wanted, kLongestElasticStep);
    return scale - (1 - kElasticZoomResistance) * step * (1 - 2 * step);
  }
  return wanted;
}

Vec3 PositionAfterZoom(Vec3 position, float scale, float newScale, Vec2 anchor) {
  const Vec2 shift = (1 - newScale / scale) * (anchor - Vec2(position));
  return ClampPositionBasedOnScale(position + Vec3(shift, 0), newScale, true);
}

Vec2 GlideOf(Vec2 velocity) {
  return velocity * glm::length(velocity) * kMomentumStrength * 0.001f;
}

}  // namespace Glimmet::Pexo

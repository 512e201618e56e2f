#include "game/core/touch/zoom_rules.h"

#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kScalePerPinch = 2 / 1000.0f;
constexpr float kGlidePerSpeed = 4 * 0.001f;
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
    result[axis] = current[axis] + (wanted[axis] - current[axis]) * (resists ? kElasticShare : 1);
  }
  return result;
}

float ScaleAfterPinch(float scale, float pinchAmount, float maxScale) {
  const float wanted = scale - pinchAmount * kScalePerPinch;
  if (wanted > scale && wanted > maxScale) return scale + (wanted - scale) * kElasticShare;
  if (wanted < scale && wanted < 1) {
    const float step = std::min(scale - wanted, kLongestElasticStep);
    return scale - kElasticShare * step * (1 - 2 * step);
  }
  return wanted;
}

Vec3 PositionAfterZoom(Vec3 position, float scale, float newScale, Vec2 anchor) {
  const Vec2 shift = (1 - newScale / scale) * (anchor - Vec2(position));
  return ClampPositionBasedOnScale(position + Vec3(shift, 0), newScale, true);
}

Vec2 GlideOf(Vec2 velocity) {
  return velocity * glm::length(velocity) * kGlidePerSpeed;
}

}  // namespace Glimmet::Pexo

#pragma once

/// How a difference's patch, ring and hit shape change when it is found, by the remotely chosen `CircleVersion`.

#include "game/levels/model/difference.h"

namespace Glimmet::Pexo {

/// A ring position or scale of (0, 0) stands for the default.
inline bool IsUnset(Vec2 value) {
  return glm::dot(value, value) < 1e-10f;
}

/// Whether a find makes the two copies alike, in place of leaving a ring.
bool FindsEraseTheDifference();

/// Back to not found: no ring, a whole hit shape, and the patch shown or not.
void ResetLook(Difference& difference, bool showsPatch);

/// For one difference on both copies, which have their rings. `isInitial` skips the animation.
void ShowFoundLook(const Difference& tapped, const Difference& other, bool isInitial);

}  // namespace Glimmet::Pexo

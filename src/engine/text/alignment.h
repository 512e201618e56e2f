#pragma once

#include "engine/base/math.h"

namespace Glimmet {

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The aligned point as fractions of the rectangle, from its bottom-left corner.
constexpr Vec2 AlignmentPoint(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

}  // namespace Glimmet

#pragma once

#include <array>

#include "engine/base/math.h"

namespace Glimmet {

/// A colour grading: each row says how much of the red, green and blue go into the new red, green or blue.
struct ColorMatrix {
  std::array<Vec3, 3> rows{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};

  bool operator==(const ColorMatrix&) const = default;
};

}  // namespace Glimmet

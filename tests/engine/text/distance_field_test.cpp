/*
 * Checks that overlapping contours merge into one shape with exact edge values.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

namespace Glimmet {
namespace {

Contour Box(float left, float right) {
  return {{left, 0}, {right, 0}, {right, 12}, {left, 12}};
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
  const DistanceField whole = MakeDistanceField({Box(0, 24)}, 1, 4);
  EXPECT_EQ(MakeDistanceField({Box(0, 15), Box(9, 24)}, 1, 4).texels, whole.texels);

  const uint8_t* middleRow = &whole.texels[whole.height / 2 * whole.width];
  // Texel 3 is centred half a unit outside the left edge: 127.5 - 127.5 * 0.5 / 4.
  EXPECT_NEAR(middleRow[3], 127.5 - 127.5 / 8, 1);
  EXPECT_NEAR(middleRow[4], 127.5 + 127.5 / 8, 1);
  EXPECT_EQ(middleRow[16], 255);
}

}  // namespace
}  // namespace Glimmet

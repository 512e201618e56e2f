#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font_face.h"

namespace Glimmet {

/// A shape sampled as the distance to its edge, which stays sharp however far it is magnified.
struct DistanceField {
  int width = 0;
  int height = 0;
  /// The bottom-left corner of the samples, in texels from the shape's origin.
  Vec2 corner{0};
  /// Rows from the top. 127.5 lies on the edge, 255 is `spread` texels inside and 0 as far outside.
  std::vector<std::uint8_t> texels;
};

/// Samples the area that the contours wind around, `scale` texels to their unit. Empty for a shape with no points.
DistanceField MakeDistanceField(const std::vector<Contour>& contours, float scale, int spread);

}  // namespace Glimmet

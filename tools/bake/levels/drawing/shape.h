#pragma once

#include <memory>
#include <span>
#include <vector>

#include "bake/core/picture.h"
#include "bake/levels/drawing/color.h"
#include "bake/levels/drawing/geometry.h"

namespace Glimmet::Bake {

/// A flat colour, or a gradient of evenly spaced stops over the shape that it fills. Without stops it paints nothing.
struct Paint {
  enum class Flow { Down, Across, Outward, Ball };

  std::vector<Color> stops;
  Flow flow = Flow::Down;
};

struct Shape;
using Shapes = std::vector<Shape>;

/// One step of a drawing. A picture is a flat list of them, painted in order.
struct Shape {
  enum class Kind {
    Area,    ///< The contours, filled and edged.
    Stroke,  ///< The contours, left open and edged.
    Bitmap,  ///< `bitmap`, whose visible part the contours enclose.
    Soft,    ///< `fill` through the blurred silhouette of `casters`: a shadow or a glow.
    ClipIn,  ///< Confines the shapes up to the matching ClipOut to the contours.
    ClipOut,
  };
  enum class Blend { Normal, Multiply, Screen };

  /// A shadow or glow in the form of other shapes.
  static Shape Soft(Shapes casters, Paint fill, double blur);

  /// All that the shape can touch, in the coordinates that `transform` leads to.
  Box Bounds() const;

  /// False for shadows and glows: what is blurred, or fades out towards its rim.
  bool IsSolid() const;

  Kind kind = Kind::Area;
  Blend blend = Blend::Normal;
  Transform transform;
  std::vector<Polyline> contours;
  Paint fill;
  Paint edge;
  double edgeWidth = 0;
  double blur = 0;
  std::shared_ptr<const Picture> bitmap;
  std::shared_ptr<const Shapes> casters;
};

/// All that the shapes can touch.
Box Bounds(std::span<const Shape> shapes);

/// The extent of what looks solid: without shadows, glows and what is clipped away.
Box SolidBounds(std::span<const Shape> shapes);

Shapes Transformed(std::span<const Shape> shapes, const Transform& transform);

}  // namespace Glimmet::Bake

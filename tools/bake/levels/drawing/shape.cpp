/*
 * Works out how far shapes reach and places them by transform. Bounds are derived from contours on
 * each call, so a soft shape stores a rectangle around its blurred casters as its contour.
 */
#include "bake/levels/drawing/shape.h"

namespace Glimmet::Bake {
namespace {

/// How far a blur carries, in units of its size.
constexpr double kBlurReach = 3;

Box UnclippedBounds(std::span<const Shape> shapes, bool withSoft) {
  Box bounds;
  int clipDepth = 0;
  for (const Shape& shape : shapes) {
    // A ClipOut lowers the depth before the test and a ClipIn raises it after, so an outermost
    // clip adds its own contour while the shapes inside it add nothing.
    if (shape.kind == Shape::Kind::ClipOut) --clipDepth;
    if (clipDepth == 0 && (withSoft || shape.IsSolid())) bounds.Add(shape.Bounds());
    if (shape.kind == Shape::Kind::ClipIn) ++clipDepth;
  }
  return bounds;
}

}  // namespace

Shape Shape::Soft(Shapes casters, Paint fill, double blur) {
  const Box box = Bake::Bounds(casters).Grown(blur * kBlurReach);
  Shape soft;
  soft.kind = Kind::Soft;
  // Without casters the box is empty, and the shape gets no contours.
  if (!box.Empty()) soft.contours = {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
  soft.fill = std::move(fill);
  soft.blur = blur;
  soft.casters = std::make_shared<const Shapes>(std::move(casters));
  return soft;
}

Box Shape::Bounds() const {
  Box bounds;
  for (const Polyline& contour : contours) {
    for (const Point point : contour) bounds.Add(transform(point));
  }
  // Half of the edge lies outside the contour, and it grows with the shape: a width of 4 at triple
  // size adds 6.
  return bounds.Grown(edgeWidth / 2 * transform.Magnification());
}

bool Shape::IsSolid() const {
  const bool fadesOut = fill.flow == Paint::Flow::Outward && fill.stops.back().alpha == 0;
  return kind != Kind::Soft && !fadesOut;
}

Box Bounds(std::span<const Shape> shapes) {
  return UnclippedBounds(shapes, true);
}

Box SolidBounds(std::span<const Shape> shapes) {
  return UnclippedBounds(shapes, false);
}

Shapes Transformed(std::span<const Shape> shapes, const Transform& transform) {
  Shapes result(shapes.begin(), shapes.end());
  // The new transform applies after the shape's own.
  for (Shape& shape : result) shape.transform = transform * shape.transform;
  return result;
}

}  // namespace Glimmet::Bake

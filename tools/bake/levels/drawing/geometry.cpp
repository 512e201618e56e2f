/*
 * Does the box and transform arithmetic on which the bounds, placement and painting of shapes
 * rest. Boxes are handled by their two extreme corners, and transforms by the images of the axes
 * and the origin.
 */
#include "bake/levels/drawing/geometry.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace Glimmet::Bake {

void Box::Add(Point point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Box::Add(const Box& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Box Box::Grown(double margin) const {
  return {min - margin, max + margin};
}

// Boxes that do not meet give a result whose min is not below its max, which Empty() reports.
Box Box::Intersection(const Box& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

Box Box::Snapped() const {
  return {glm::floor(min), glm::ceil(max)};
}

bool Box::Contains(const Box& other) const {
  return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
}

Transform Transform::Turn(double degrees) {
  const double sine = std::sin(glm::radians(degrees));
  const double cosine = std::cos(glm::radians(degrees));
  return {.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}};
}

Transform Transform::Around(Point pivot) const {
  return Move(pivot) * *this * Move(-pivot);
}

Transform Transform::operator*(const Transform& first) const {
  // Applying the whole transform to an axis also adds the origin, which a direction must not
  // carry, so it is taken off again.
  return {
      .xAxis = (*this)(first.xAxis) - origin, .yAxis = (*this)(first.yAxis) - origin, .origin = (*this)(first.origin)};
}

double Transform::Magnification() const {
  // The root of the area's growth: scaling by 4 and 1 gives 2. The absolute value keeps mirrored
  // transforms valid.
  return std::sqrt(std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x));
}

bool Encloses(const Polyline& outline, Point point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point from = outline[i];
    const Point to = outline[(i + 1) % outline.size()];
    // Skips edges that do not cross the point's height, level ones included, so the division below
    // is never by zero. An odd number of crossings to the right means inside.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
  }
  return inside;
}

}  // namespace Glimmet::Bake

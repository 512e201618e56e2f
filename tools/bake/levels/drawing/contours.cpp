/*
 * Builds outlines as points joined by short straight steps, their number growing with the square
 * root of an estimated length. One branch samples ellipses and supplies the corners of rounded
 * rectangles; the other samples cubic curves and carries both the smoothing of points and the
 * cutting of corners.
 */
#include "bake/levels/drawing/contours.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Glimmet::Bake {
namespace {

/// Enough straight steps for a curve of this length to look smooth when enlarged.
int StepsFor(double length) {
  // A length of 100 gives 28 steps, and a length of 0 still gives 3, so callers can divide by the
  // result.
  return 3 + static_cast<int>(2.5 * std::sqrt(length));
}

Point Direction(double degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Stops halfway at the latest, so cuts made from both ends of an edge cannot cross: on an edge of
// 10, a distance of 8 becomes 5. Coinciding points return `from` instead of dividing by zero.
Point Towards(Point from, Point to, double distance) {
  const double length = glm::distance(from, to);
  return length > 0 ? glm::mix(from, to, std::min(distance / length, 0.5)) : from;
}

}  // namespace

Polyline RoundedRectangle(const Box& box, double radius) {
  radius = std::min({radius, box.Width() / 2, box.Height() / 2});
  const Box inner = box.Grown(-radius);
  // Bottom right comes first because angles start at the right and turn towards growing y; each
  // next corner then matches the next quarter turn.
  const Polyline corners{inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
  if (radius <= 0) return corners;
  Polyline outline;
  double angle = 0;
  for (const Point corner : corners) {
    const Polyline arc = Arc(corner, Point(radius), angle, angle + 90);
    outline.insert(outline.end(), arc.begin(), arc.end());
    angle += 90;
  }
  return outline;
}

Polyline Arc(Point center, Point radii, double from, double to) {
  const int steps = StepsFor(glm::radians(std::abs(to - from)) * glm::length(radii));
  Polyline arc;
  for (int i = 0; i <= steps; ++i) arc.push_back(center + radii * Direction(std::lerp(from, to, 1.0 * i / steps)));
  return arc;
}

Polyline Star(Point center, double radius, int points, double inner) {
  Polyline star;
  for (int i = 0; i < 2 * points; ++i) {
    // Starting at -90 degrees puts the first tip straight up. Even steps are tips and odd ones
    // notches, 36 degrees apart for five points.
    star.push_back(center + Direction(180.0 * i / points - 90) * radius * (i % 2 == 0 ? 1 : inner));
  }
  return star;
}

void AddCurve(Polyline& line, Point firstControl, Point secondControl, Point end) {
  const Point start = line.back();
  const int steps = StepsFor(glm::distance(start, firstControl) + glm::distance(firstControl, secondControl) +
                             glm::distance(secondControl, end));
  // Starts at 1 because the line already ends with the curve's start.
  for (int i = 1; i <= steps; ++i) {
    const double t = 1.0 * i / steps;
    const double u = 1 - t;
    line.push_back(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * end);
  }
}

// Needs at least one point. A closed curve ends on a repeat of its first point.
Polyline Smoothed(const Polyline& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // Neighbours wrap around in a closed line; in an open one the end points stand in for those
  // beyond them.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Polyline curve{points.front()};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // The handles on both sides of a point follow the line between its neighbours, so the pieces
    // meet without a kink.
    AddCurve(curve, at(i) + (at(i + 1) - at(i - 1)) / 5.5, at(i + 1) - (at(i + 2) - at(i)) / 5.5, at(i + 1));
  }
  return curve;
}

Polyline WithRoundCorners(const Polyline& corners, double radius) {
  Polyline outline;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Point corner = corners[i];
    const Point start = Towards(corner, corners[(i + corners.size() - 1) % corners.size()], radius);
    const Point end = Towards(corner, corners[(i + 1) % corners.size()], radius);
    outline.push_back(start);
    AddCurve(outline, glm::mix(start, corner, 0.6), glm::mix(end, corner, 0.6), end);
  }
  return outline;
}

}  // namespace Glimmet::Bake

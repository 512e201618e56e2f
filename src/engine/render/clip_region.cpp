/*
 * Clips convex polygons to a rotated rectangle with rounded corners and hands the pieces to a
 * sink. Contains and Misses are quick tests; Cut does the work by repeated half-plane cuts in
 * Keep, with each arc made of straight segments that fade out over one pixel. Limits are measured
 * along the rectangle's own axes, which ToLocal projects onto.
 */
#include "engine/render/clip_region.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Glimmet {
namespace {

constexpr int kArcSegments = 6;
/// In pixels, to each side of an arc.
constexpr float kHalfFeather = 0.5f;

Vec2 ArcDirection(float segment, Vec2 side) {
  // Six segments span a quarter turn, 15 degrees each; the signs of `side` mirror it into one of
  // the four corners.
  const float angle = segment / kArcSegments * std::numbers::pi_v<float> / 2;
  return Vec2(std::cos(angle), std::sin(angle)) * side;
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
  return {from.position + (to.position - from.position) * t, from.texel + (to.texel - from.texel) * t,
          from.color + (to.color - from.color) * t};
}

}  // namespace

ClipRegion::ClipRegion(Vec2 centre, Vec2 halfWidth, Vec2 halfHeight, float cornerRadius)
    : centre(centre),
      halfSize(glm::length(halfWidth), glm::length(halfHeight)),
      radius(std::min({cornerRadius, halfSize.x, halfSize.y})) {
  // A side of no length has no direction, and dividing by it would give no number.
  if (halfSize.x > 0) xAxis = halfWidth / halfSize.x;
  if (halfSize.y > 0) yAxis = halfHeight / halfSize.y;
}

bool ClipRegion::Contains(const ClipPolygon& polygon) const {
  const Vec2 inner = halfSize - radius;
  for (int i = 0; i < polygon.count; ++i) {
    // How far the corner lies past the inner box, where the arcs have their centres. With half
    // size 10 and radius 4, the point (9, 9) is (3, 3) beyond: 18 is over 16, so it is outside.
    // The region is convex, so testing corners is enough.
    const Vec2 beyond = glm::max(glm::abs(ToLocal(polygon.corners[i].position)) - inner, 0.0f);
    if (glm::dot(beyond, beyond) > radius * radius) return false;
  }
  return true;
}

bool ClipRegion::Misses(const ClipPolygon& polygon) const {
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    // Leaves one unit of slack. The test errs towards false: a polygon just off a rounded corner
    // is not found to miss.
    const float limit = glm::dot(glm::abs(side), halfSize) + 1;
    bool isBeyond = true;
    for (int i = 0; i < polygon.count && isBeyond; ++i)
      isBeyond = glm::dot(side, ToLocal(polygon.corners[i].position)) > limit;
    if (isBeyond) return true;
  }
  return false;
}

void ClipRegion::Cut(const ClipPolygon& polygon, const Sink& sink) const {
  const ClipPolygon column = Keep(Keep(polygon, {1, 0}, halfSize.x), {-1, 0}, halfSize.x);
  const ClipPolygon boxed = Keep(Keep(column, {0, 1}, halfSize.y), {0, -1}, halfSize.y);
  if (boxed.count == 0) return;
  // With a radius of at most half a pixel, the corners are left square.
  if (radius <= kHalfFeather || Contains(boxed)) return sink(boxed);

  const Vec2 inner = halfSize - radius;
  // The middle band in full width; the loop adds the bands above and below, split into a centre
  // and two corners. Pieces may have no corners at all, which the sink must accept.
  sink(Keep(Keep(boxed, {0, 1}, inner.y), {0, -1}, inner.y));
  for (const float y : {1.0f, -1.0f}) {
    // Negating both normal and limit keeps the far side: for y = 1, what lies above inner.y.
    const ClipPolygon band = Keep(boxed, {0, -y}, -inner.y);
    sink(Keep(Keep(band, {1, 0}, inner.x), {-1, 0}, inner.x));
    for (const float x : {1.0f, -1.0f}) CutCorner(Keep(band, {-x, 0}, -inner.x), {x, y}, sink);
  }
}

void ClipRegion::CutCorner(const ClipPolygon& polygon, Vec2 side, const Sink& sink) const {
  if (polygon.count == 0) return;
  const Vec2 arcCentre = (halfSize - radius) * side;
  for (int segment = 0; segment < kArcSegments; ++segment) {
    // Adding six segments turns the direction by 90 degrees, which gives the normals of the
    // wedge's two sides. The first is negated to keep what lies past it.
    const Vec2 behind = -ArcDirection(segment + kArcSegments, side);
    const Vec2 ahead = ArcDirection(segment + 1 + kArcSegments, side);
    const ClipPolygon wedge =
        Keep(Keep(polygon, behind, glm::dot(behind, arcCentre)), ahead, glm::dot(ahead, arcCentre));

    const Vec2 outward = ArcDirection(segment + 0.5f, side);
    // The line that touches the arc at the middle of the segment.
    const float edge = glm::dot(outward, arcCentre) + radius;
    sink(Keep(wedge, outward, edge - kHalfFeather));
    ClipPolygon fringe = Keep(Keep(wedge, -outward, kHalfFeather - edge), outward, edge + kHalfFeather);
    for (int i = 0; i < fringe.count; ++i) {
      // Runs from 1 on the fringe's inner line to 0 on its outer one, so the colour fades across
      // it.
      const float inside = edge + kHalfFeather - glm::dot(outward, ToLocal(fringe.corners[i].position));
      fringe.corners[i].color *= std::clamp(inside / (2 * kHalfFeather), 0.0f, 1.0f);
    }
    sink(fringe);
  }
}

// Keeps the part where the projection on `normal` is below `limit`. A convex polygon gains at most
// one corner per cut; the ten cuts on the way to a fringe can turn 4 corners into 14.
ClipPolygon ClipRegion::Keep(const ClipPolygon& polygon, Vec2 normal, float limit) const {
  ClipPolygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const DrawVertex& from = polygon.corners[i];
    const DrawVertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = limit - glm::dot(normal, ToLocal(from.position));
    const float toDepth = limit - glm::dot(normal, ToLocal(to.position));
    if (fromDepth > 0) kept.Add(from);
    // The depths lie on different sides of zero, so the divisor is not zero. Depths 3 and -1 put
    // the new corner at 3/4 of the edge.
    if ((fromDepth > 0) != (toDepth > 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

Vec2 ClipRegion::ToLocal(Vec2 point) const {
  return {glm::dot(point - centre, xAxis), glm::dot(point - centre, yAxis)};
}

}  // namespace Glimmet

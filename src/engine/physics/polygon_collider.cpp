/*
 * Tests points against a polygon in world space. Contains and DistanceTo rebuild the outline
 * through WorldPath on each call, so moves of the node count at once. Enabling and disabling enter
 * the collider in the list that Physics searches and take it out.
 */
#include "engine/physics/polygon_collider.h"

#include <limits>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace Glimmet {
namespace {

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 edge = to - from;
  const float lengthSquared = glm::dot(edge, edge);
  // Clamped to the edge's ends. An edge of no length would divide by zero, so its start point is
  // used.
  const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - from, edge) / lengthSquared) : 0;
  return glm::distance(point, from + edge * along);
}

/// By the even-odd rule.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // An end exactly at the point's height counts as below, so a corner shared by two edges is not
    // counted twice. Level edges are skipped too, which keeps the division below from zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    // Flips for each edge crossed to the right of the point. For an edge from (0, 0) to (4, 4) and
    // the point (1, 2), the crossing is at x = 2, so it flips.
    if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

}  // namespace

std::vector<Vec2> PolygonCollider::WorldPath() const {
  std::vector<Vec2> outline;
  outline.reserve(path.size());
  for (const Vec2 point : path) outline.emplace_back(GetNode().TransformPoint(Vec3(point + offset, 0)));
  return outline;
}

Rect PolygonCollider::Bounds() const {
  const std::vector<Vec2> outline = WorldPath();
  // Without an outline the bounds are an empty rectangle at the node.
  Vec2 min = outline.empty() ? Vec2(GetNode().Position()) : outline.front();
  Vec2 max = min;
  for (const Vec2 point : outline) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min, max);
}

bool PolygonCollider::Contains(Vec2 point) const {
  return Encloses(WorldPath(), point);
}

float PolygonCollider::DistanceTo(Vec2 point) const {
  const std::vector<Vec2> outline = WorldPath();
  if (Encloses(outline, point)) return 0;
  float nearest = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < outline.size(); ++i) {
    nearest = std::min(nearest, DistanceToEdge(point, outline[i], outline[(i + 1) % outline.size()]));
  }
  return nearest;
}

void PolygonCollider::OnEnable() {
  Physics::Colliders().push_back(this);
}

void PolygonCollider::OnDisable() {
  std::erase(Physics::Colliders(), this);
}

}  // namespace Glimmet

/*
 * Answers point and circle queries by measuring each registered collider in turn. The list holds
 * bare pointers, which colliders add and remove themselves as they are enabled and disabled.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/scene/node.h"

namespace Glimmet {

std::vector<PolygonCollider*>& Physics::Colliders() {
  static constinit Slot<std::vector<PolygonCollider*>> colliders;
  return *colliders;
}

std::vector<Ref<PolygonCollider>> Physics::OverlapPoint(Vec2 point, Layers layers) {
  // A circle of radius 0 is enough, as DistanceTo gives 0 for points inside a shape.
  return OverlapCircle(point, 0, layers);
}

std::vector<Ref<PolygonCollider>> Physics::OverlapCircle(Vec2 center, float radius, Layers layers) {
  std::vector<Ref<PolygonCollider>> hits;
  for (PolygonCollider* collider : Colliders()) {
    const bool isOnLayer = layers.size() == 0 || std::ranges::count(layers, collider->GetNode().Layer()) > 0;
    if (isOnLayer && collider->DistanceTo(center) <= radius) hits.emplace_back(collider);
  }
  return hits;
}

}  // namespace Glimmet

#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/physics/polygon_collider.h"

namespace Glimmet {

/// Finds hit shapes in world space. Answers come in the order in which the colliders were enabled.
class Physics {
 public:
  /// The names of the layers to search; none means every layer.
  using Layers = std::initializer_list<std::string_view>;

  static std::vector<Ref<PolygonCollider>> OverlapPoint(Vec2 point, Layers layers = {});
  static std::vector<Ref<PolygonCollider>> OverlapCircle(Vec2 center, float radius, Layers layers = {});

 private:
  friend class PolygonCollider;

  static std::vector<PolygonCollider*>& Colliders();
};

}  // namespace Glimmet

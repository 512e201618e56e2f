#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// A hit shape: one closed outline, which may be concave, that follows its node's full transform.
/// `Physics` finds it by its node's layer while it is active and enabled.
class PolygonCollider : public Component {
 public:
  explicit PolygonCollider(std::vector<Vec2> path = {}) : path(std::move(path)) {}

  /// In local units, before the offset.
  const std::vector<Vec2>& Path() const { return path; }
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { offset = value; }

  /// The rest is in world space.
  std::vector<Vec2> WorldPath() const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  /// To the nearest point of the shape: 0 inside it, and infinite when there is no outline.
  float DistanceTo(Vec2 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Vec2> path;
  Vec2 offset{0};
};

}  // namespace Glimmet

#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// One difference on one copy of the picture. Its node has the sprite renderer that shows the changed patch, and gets
/// a child with the hit shape when it is created.
class Difference : public Component {
 public:
  explicit Difference(int index = 0, std::vector<Vec2> polygonPoints = {})
      : index(index), polygonPoints(std::move(polygonPoints)) {}

  /// Unique within the level, and the same on both copies.
  int Index() const { return index; }
  /// Also renames the node and moves it to that place among its siblings.
  void SetIndex(int value);

  /// The outline of the hit shape, in local units.
  const std::vector<Vec2>& PolygonPoints() const { return polygonPoints; }
  /// Replaces the hit shape.
  void SetPolygonPoints(std::vector<Vec2> points);

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value);
  SpriteRenderer& GetRenderer() const { return GetNode().Require<SpriteRenderer>(); }

  /// True on the upper copy.
  bool isOriginal = true;
  /// The ring, once the difference has been found.
  Ref<Node> circle;
  /// The child with the hit shape.
  Ref<Node> collider;
  /// The ring's centre in the `Level`'s units; (0, 0) stands for the difference's own position.
  Vec2 circlePosition{0};
  /// The ring's radii in the `Level`'s units; (0, 0) stands for (1, 1).
  Vec2 circleScale{0};

 private:
  void OnCreate() override;

  void AddColliderLogic();
  void AddCollider();

  int index;
  std::vector<Vec2> polygonPoints;
  Sprite sprite;
};

}  // namespace Glimmet::Pexo

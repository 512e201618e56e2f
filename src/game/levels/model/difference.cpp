/*
 * Keeps the node in step with the difference's data: its name and sibling place follow the index,
 * its renderer the sprite, and a child node the outline.
 */
#include "game/levels/model/difference.h"

#include <fmt/format.h>

#include "engine/physics/polygon_collider.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {
namespace {

constexpr char kColliderName[] = "Collider";

void DestroyColliders(Node& node) {
  // The walk stops at a match, whose own children go with it.
  if (node.Name() == kColliderName) return node.Destroy();
  for (const Ref<Node>& child : node.Children()) DestroyColliders(*child);
}

}  // namespace

void Difference::SetIndex(int value) {
  index = value;
  GetNode().SetSiblingIndex(index);
  GetNode().SetName(fmt::format("Difference {}", index));
}

void Difference::SetPolygonPoints(std::vector<Vec2> points) {
  polygonPoints = std::move(points);
  AddColliderLogic();
}

void Difference::SetSprite(const Sprite& value) {
  sprite = value;
  GetRenderer().SetSprite(sprite);
  GetRenderer().SetMasked(true);
}

void Difference::OnCreate() {
  // Going through the setter also turns masking on for the sprite that the renderer already has.
  SetSprite(GetRenderer().GetSprite());
  if (!polygonPoints.empty()) AddCollider();
}

void Difference::AddColliderLogic() {
  DestroyColliders(GetNode());
  AddCollider();
}

void Difference::AddCollider() {
  const SpriteRenderer& renderer = GetRenderer();
  collider = GetNode().AddChild(kColliderName);
  // Mirrors the outline along with the picture: a flip in x alone gives (-1, 1, 1).
  collider->SetLocalScale({renderer.FlipX() ? -1 : 1, renderer.FlipY() ? -1 : 1, 1});
  collider->SetLayer(Strings::Layers::hitboxOriginal);
  collider->Add<PolygonCollider>(polygonPoints);
}

}  // namespace Glimmet::Pexo

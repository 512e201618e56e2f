/*
 * Turns a node's anchors, pivot, offset and size delta into a local position and a rectangle, and
 * passes a changed rectangle down to the children. The setters build a whole place and go through
 * SetPlace to Apply, which alone writes the rectangle and the remembered positions. Since the node
 * can also be moved directly, the stored anchored position may be stale; GetPlace gives the
 * current one.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace Glimmet {

Place RectTransform::GetPlace() const {
  Place current = place;
  current.anchoredPosition = AnchoredPosition();
  return current;
}

void RectTransform::SetPlace(const Place& value) {
  // Compared with the current place, not the stored one, so a node that was moved directly can
  // still be put back.
  if (value == GetPlace()) return;
  place = value;
  Apply(ParentRect());
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 position = GetNode().LocalPosition();
  // An unmoved node returns the stored value, because subtracting the anchor point again could
  // bring in rounding errors.
  return position == appliedPosition ? place.anchoredPosition : position - anchorPoint;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // With pivot 0.5, x offsets of 10 and 110 give an anchored position of 60 and a size delta of
  // 100.
  SetPlace({place.anchorMin, place.anchorMax, place.pivot, min + (max - min) * place.pivot, max - min});
}

void RectTransform::SetSize(Vec2 size) {
  // In a parent 400 wide with anchors 0 and 1, a width of 300 needs a size delta of -100.
  SetSizeDelta(size - ParentRect().Size() * (place.anchorMax - place.anchorMin));
}

void RectTransform::SetLength(Axis axis, float length) {
  const float stretched = On(ParentRect().Size() * (place.anchorMax - place.anchorMin), axis);
  SetSizeDelta(With(place.sizeDelta, axis, length - stretched));
}

Rect RectTransform::WorldBounds(Rect local) const {
  return TransformedBounds(GetNode().LocalToWorld(), local);
}

Rect RectTransform::ScreenBounds(Rect local) const {
  const Rect world = WorldBounds(local);
  const ScreenMapping mapping = Canvas::MappingFor(GetNode());
  return Rect::FromCorners(mapping.ToScreen(world.Min()), mapping.ToScreen(world.Max()));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const Node& node = GetNode();
  return node.InverseTransformPoint(Vec3(Canvas::MappingFor(node).ToWorld(screenPoint), node.Position().z));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Vec3 scale = GetNode().WorldScale();
  return scale.x != 0 && scale.y != 0 && rect.Contains(ScreenToLocal(screenPoint));
}

void RectTransform::OnAttach() {
  // Takes over a position the node already had; otherwise Apply would overwrite it.
  place = GetPlace();
  Apply(ParentRect());
}

void RectTransform::OnParentChanged(Keep keep) {
  const Rect parentRect = ParentRect();
  const Vec2 position = GetNode().LocalPosition();
  // AnchoredPosition still measures from the old parent's anchor point here, so this must come
  // before Apply.
  place.anchoredPosition = keep == Keep::World ? position - AnchorPointIn(parentRect) : AnchoredPosition();
  Apply(parentRect);
}

void RectTransform::Set(Vec2 Place::* field, Vec2 value) {
  Place changed = GetPlace();
  changed.*field = value;
  SetPlace(changed);
}

Rect RectTransform::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  const RectTransform* above = parent ? parent->FindComponent<RectTransform>() : nullptr;
  return above ? above->rect : Rect{};
}

Vec2 RectTransform::AnchorPointIn(Rect parentRect) const {
  return parentRect.Min() + parentRect.Size() * (place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot);
}

void RectTransform::Apply(Rect parentRect) {
  Node& node = GetNode();
  anchorPoint = AnchorPointIn(parentRect);
  appliedPosition = anchorPoint + place.anchoredPosition;
  node.SetLocalPosition(Vec3(appliedPosition, node.LocalPosition().z));

  const Vec2 size = parentRect.Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
  const Rect resized{-size.x * place.pivot.x, -size.y * place.pivot.y, size.x, size.y};
  // Children depend on this rectangle but not on where the node sits, so a pure move ends here.
  if (std::exchange(rect, resized) == resized) return;
  node.MarkChanged();
  for (const auto& child : node.OwnedChildren()) {
    if (auto* below = child->FindComponent<RectTransform>()) {
      // Saves a direct move of the child while its old anchor point is still known.
      below->place = below->GetPlace();
      below->Apply(rect);
    }
  }
}

}  // namespace Glimmet

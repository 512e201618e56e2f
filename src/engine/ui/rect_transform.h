#pragma once

#include "engine/scene/node.h"
#include "engine/ui/place.h"

namespace Glimmet {

/// Gives a node a rectangle that is anchored in its parent's, and keeps the node's origin on the pivot.
///
/// Every change takes effect at once, in the whole subtree and also while it is inactive. The node may be moved through
/// its own position just as well; the anchored position follows.
class RectTransform : public Component {
 public:
  explicit RectTransform(const Place& place = {}) : place(place) {}

  Place GetPlace() const;
  void SetPlace(const Place& value);

  Vec2 AnchorMin() const { return place.anchorMin; }
  void SetAnchorMin(Vec2 value) { Set(&Place::anchorMin, value); }
  Vec2 AnchorMax() const { return place.anchorMax; }
  void SetAnchorMax(Vec2 value) { Set(&Place::anchorMax, value); }
  Vec2 Pivot() const { return place.pivot; }
  void SetPivot(Vec2 value) { Set(&Place::pivot, value); }
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value) { Set(&Place::anchoredPosition, value); }
  Vec2 SizeDelta() const { return place.sizeDelta; }
  void SetSizeDelta(Vec2 value) { Set(&Place::sizeDelta, value); }

  /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return rect.Size(); }
  /// Whatever the anchors are.
  void SetSize(Vec2 size);
  void SetLength(Axis axis, float length);

  /// In the node's own space, around the pivot.
  Rect LocalRect() const { return rect; }
  /// The boxes around the rectangle in world units, and in screen pixels from the bottom left.
  Rect WorldBounds() const { return WorldBounds(rect); }
  Rect ScreenBounds() const { return ScreenBounds(rect); }
  /// The same for any rectangle of the node's own space.
  Rect WorldBounds(Rect local) const;
  Rect ScreenBounds(Rect local) const;

  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  /// Never true while the node is scaled to nothing.
  bool ContainsScreenPoint(Vec2 screenPoint) const;

 protected:
  void OnAttach() override;
  void OnParentChanged(Keep keep) override;

 private:
  void Set(Vec2 Place::* field, Vec2 value);
  Rect ParentRect() const;
  Vec2 AnchorPointIn(Rect parentRect) const;
  void Apply(Rect parentRect);

  Place place;
  Rect rect;
  /// As of the last `Apply`, in the parent's space: the point that the anchors give, and where the node was put.
  Vec2 anchorPoint{0};
  Vec2 appliedPosition{0};
};

/// The node's rectangle; throws when it has none.
inline RectTransform& RectOf(const Node& node) {
  return node.Require<RectTransform>();
}
inline RectTransform& RectOf(const Component& component) {
  return RectOf(component.GetNode());
}

}  // namespace Glimmet

#pragma once

#include "engine/base/math.h"

namespace Glimmet {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static Insets All(float inset) { return {inset, inset, inset, inset}; }
  static Insets Symmetric(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }

  /// The room that they take across and up.
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Apply(Rect rect) const {
    return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
  }

  bool operator==(const Insets&) const = default;
};

/// Where a rectangle lies in its parent's. The y axis points up, so `Top({0, -40}, size)` is 40 below the top.
struct Place {
  /// Fractions of the parent's rectangle. When they differ, the rectangle stretches with the parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  /// The node's origin, as fractions of its own rectangle. It scales and turns around this point.
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  /// The size, less the distance between the anchors.
  Vec2 sizeDelta{100};

  /// A fixed size, with the named point of the rectangle `offset` away from the same point of the parent.
  static Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
  static Place TopLeft(Vec2 offset, Vec2 size) { return At({0, 1}, offset, size); }
  static Place Top(Vec2 offset, Vec2 size) { return At({0.5f, 1}, offset, size); }
  static Place TopRight(Vec2 offset, Vec2 size) { return At({1, 1}, offset, size); }
  static Place Left(Vec2 offset, Vec2 size) { return At({0, 0.5f}, offset, size); }
  static Place Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
  static Place Center(Vec2 size) { return Center({0, 0}, size); }
  static Place Right(Vec2 offset, Vec2 size) { return At({1, 0.5f}, offset, size); }
  static Place BottomLeft(Vec2 offset, Vec2 size) { return At({0, 0}, offset, size); }
  static Place Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0}, offset, size); }
  static Place BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }

  /// Fills the parent, or the part of it between two anchors.
  static Place Stretch(Insets insets = {}) { return Between({0, 0}, {1, 1}, insets); }
  static Place Between(Vec2 min, Vec2 max, Insets insets = {}) {
    return {min, max, Vec2(0.5f), Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.0f, -insets.Total()};
  }

  /// As wide as the parent less a margin on each side, and `y` up from its top, middle or bottom.
  static Place TopBand(float y, float height, float margin = 0) { return Band(1, y, height, margin); }
  static Place BottomBand(float y, float height, float margin = 0) { return Band(0, y, height, margin); }
  static Place Band(float anchorY, float y, float height, float margin) {
    return {{0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, y}, {-2 * margin, height}};
  }

  /// With another pivot, to which the offset then leads: `Top({0, -120}, size).Centered()` has its centre 120 below
  /// the top, and pops in around it.
  Place WithPivot(Vec2 point) const { return {anchorMin, anchorMax, point, anchoredPosition, sizeDelta}; }
  Place Centered() const { return WithPivot(Vec2(0.5f)); }

  bool operator==(const Place&) const = default;
};

}  // namespace Glimmet

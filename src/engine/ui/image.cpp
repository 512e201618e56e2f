/*
 * Draws a sprite or a plain box in the node's rectangle, whole or partly filled. `Draw` settles
 * the rectangle and opacity, then lays down the outline and the image over it. Both go through
 * `DrawFilled`, so the outline is cut to the same fill amount as the image.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/ui/outline.h"

namespace Glimmet {
namespace {

constexpr int kOctants = 8;

Rect FilledPart(Rect rect, FillMethod method, float amount) {
  // At 0.25 from left to right, a box 200 wide loses 150 on its right and keeps the left 50.
  const Vec2 hidden = rect.Size() * (1 - amount);
  const Insets insets{.left = method == FillMethod::RightToLeft ? hidden.x : 0,
                      .top = method == FillMethod::BottomToTop ? hidden.y : 0,
                      .right = method == FillMethod::LeftToRight ? hidden.x : 0,
                      .bottom = method == FillMethod::TopToBottom ? hidden.y : 0};
  return insets.Apply(rect);
}

/// The direction that a clock's hand has after that part of a turn.
Vec2 HandAt(float turn) {
  const float angle = 2 * std::numbers::pi_v<float> * turn;
  // Sine comes first, so turn 0 points up and 0.25 points right.
  return {std::sin(angle), std::cos(angle)};
}

/// Where that hand meets the border of the unit square.
Vec2 BorderAt(float turn) {
  const Vec2 hand = HandAt(turn);
  // Dividing by the larger part stretches the hand to the border: an eighth of a turn gives the
  // corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::Draw(DrawList& list, float opacity) const {
  const Rect rect = DrawnRect();
  const float alpha = Alpha() * opacity;
  if (rect.IsEmpty() || alpha <= 0 || fillAmount <= 0) return;
  if (const auto* outline = FindEnabled<Outline>(GetNode())) {
    DrawOutline(list, rect, outline->GetColor().WithAlpha(outline->GetColor().a * alpha), outline->Width());
  }
  DrawFilled(list, rect, GetColor().WithAlpha(alpha), borderScale);
}

Rect Image::DrawnRect() const {
  const Rect rect = GetRect().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  // A 100 x 50 sprite in a 200 x 200 rectangle has room for 2 and 4 times its size; the smaller
  // wins, giving 200 x 100 in the centre.
  const Vec2 room = rect.Size() / sprite.Size();
  const Vec2 half = sprite.Size() * std::min(room.x, room.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::DrawOutline(DrawList& list, Rect rect, Color tint, float width) const {
  if (!sprite || sprite.HasBorder()) {
    // A box needs one larger copy, with corners that grow along to keep the rim even.
    const float corner = sprite.border.left / sprite.pixelsPerUnit;
    // A corner of 20 with a width of 5 adds 0.25 to the scale. Without a corner there is nothing
    // to divide by.
    DrawFilled(list, Insets::All(-width).Apply(rect), tint, corner > 0 ? borderScale + width / corner : borderScale);
    return;
  }
  // A borderless sprite can have any silhouette, so its rim is made of eight copies, shifted 45
  // degrees apart.
  for (int octant = 0; octant < kOctants; ++octant) {
    const Vec2 shift = HandAt(static_cast<float>(octant) / kOctants) * width;
    DrawFilled(list, Rect::FromCorners(rect.Min() + shift, rect.Max() + shift), tint, borderScale);
  }
}

void Image::DrawFilled(DrawList& list, Rect rect, Color tint, float slicing) const {
  if (fillAmount >= 1) {
    DrawWhole(list, rect, tint, slicing);
  } else if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise) {
    DrawSweep(list, rect, tint);
  } else {
    // Clips the full drawing, so a partial fill does not squeeze the sprite.
    list.PushClip(FilledPart(rect, fillMethod, fillAmount));
    DrawWhole(list, rect, tint, slicing);
    list.PopClip();
  }
}

void Image::DrawWhole(DrawList& list, Rect rect, Color tint, float slicing) const {
  if (!sprite) {
    list.AddRect(rect, tint);
  } else if (sprite.HasBorder()) {
    list.AddSliced(sprite, rect, tint, slicing);
  } else {
    list.AddSprite(sprite, rect, tint);
  }
}

void Image::DrawSweep(DrawList& list, Rect rect, Color tint) const {
  const float direction = fillMethod == FillMethod::Clockwise ? 1 : -1;
  const auto corner = [&](Vec2 unit) {
    // The vertical texture coordinate is flipped against the rectangle's.
    return Vertex{rect.Min() + unit * rect.Size(), sprite.rect.Min() + Vec2(unit.x, 1 - unit.y) * sprite.rect.Size(),
                  tint};
  };
  // The square's corners lie on octant borders, so each slice is a plain triangle. A fill of 0.3
  // is 2.4 octants: three slices, the last cut short at 0.3 instead of 0.375.
  for (int octant = 0; static_cast<float>(octant) < fillAmount * kOctants; ++octant) {
    const float from = static_cast<float>(octant) / kOctants;
    const float to = std::min(static_cast<float>(octant + 1) / kOctants, fillAmount);
    const std::array slice{corner(Vec2(0.5f)), corner(BorderAt(direction * from)), corner(BorderAt(direction * to))};
    list.AddPolygon(sprite.texture, slice);
  }
}

}  // namespace Glimmet

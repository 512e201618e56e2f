#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Glimmet {

/// Which part of an image shows while its fill amount is below 1. The radial ones sweep from twelve o'clock.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A tinted sprite, or with no sprite a plain rectangle. A sprite with borders is drawn nine-sliced.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color color = Color::White()) : Graphic(color), sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { Change(sprite, std::move(value)); }

  /// Draws the sprite undistorted, as large as fits, in the middle of the rectangle.
  bool PreservesAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
  /// A factor on the size of the sliced borders, and so on a rounded sprite's corner radius.
  void SetBorderScale(float scale) { Change(borderScale, scale); }

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { Change(fillAmount, Clamp01(amount)); }
  void SetFillMethod(FillMethod method) { Change(fillMethod, method); }

  void Draw(DrawList& list, float opacity) const override;

 private:
  Rect DrawnRect() const;
  void DrawOutline(DrawList& list, Rect rect, Color tint, float width) const;
  void DrawFilled(DrawList& list, Rect rect, Color tint, float slicing) const;
  void DrawWhole(DrawList& list, Rect rect, Color tint, float slicing) const;
  void DrawSweep(DrawList& list, Rect rect, Color tint) const;

  Sprite sprite;
  float borderScale = 1;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::LeftToRight;
  bool preserveAspect = false;
};

}  // namespace Glimmet

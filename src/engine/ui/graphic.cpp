/*
 * Decides whether a graphic can show at all, testing its state and opacity before it intersects
 * its rectangle with the screen and the masks.
 */
#include "engine/ui/graphic.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace Glimmet {

bool Graphic::IsVisible() const {
  const Node& node = GetNode();
  if (!IsActiveAndEnabled() || !Canvas::RootOf(node) || color.a * CanvasGroup::EffectOn(node).opacity <= 0)
    return false;
  Rect shown = GetRect().ScreenBounds().Intersection(Rect::FromCorners({0, 0}, Screen::Size()));
  // Works on bounds, so a mask's rounded corners are not considered.
  for (const RectMask* mask : RectMask::Above(node)) shown = shown.Intersection(mask->GetRect().ScreenBounds());
  return !shown.IsEmpty();
}

}  // namespace Glimmet

#pragma once

/// Tweens of the things on a canvas. Those of a rectangle have its **node** as their target, as `Tween::Scale` has, so
/// `Tween::KillAll(rect.GetNode())` stops all of an element's movement. The others have the component as theirs.

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Glimmet {

Tween TweenAnchoredPosition(const Ref<RectTransform>& rect, Vec2 to, float seconds);
Tween TweenAnchoredPosition(const Ref<RectTransform>& rect, Axis axis, float to, float seconds);
Tween TweenSizeDelta(const Ref<RectTransform>& rect, Vec2 to, float seconds);

Tween TweenAlpha(const Ref<CanvasGroup>& group, float to, float seconds);
Tween TweenAlpha(const Ref<Graphic>& graphic, float to, float seconds);
Tween TweenColor(const Ref<Graphic>& graphic, Color to, float seconds);
Tween TweenFill(const Ref<Image>& image, float to, float seconds);
Tween TweenValue(const Ref<Slider>& slider, float to, float seconds);

}  // namespace Glimmet

/*
 * Builds tweens that move one property of a canvas element to an end value. Each pairs a getter
 * with a setter and hands both to `Tween::To`, mostly through `TweenProperty`, which takes them as
 * template arguments. Only the single-axis tween writes its own lambdas, because it has to combine
 * the moving coordinate with the resting one.
 */
#include "engine/ui/ui_tweens.h"

namespace Glimmet {
namespace {

template <auto Get, auto Set, class T, class Value>
Tween TweenProperty(Ref<Object> target, const Ref<T>& owner, Value to, float seconds) {
  // `owner` is captured by copy: the lambdas outlive this call, and a captured reference could
  // dangle.
  return Tween::To(
      std::move(target), [owner] { return (*owner.*Get)(); }, [owner](Value value) { (*owner.*Set)(value); }, to,
      seconds);
}

}  // namespace

Tween TweenAnchoredPosition(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
  return TweenProperty<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect->GetNode(), rect, to,
                                                                                              seconds);
}

Tween TweenAnchoredPosition(const Ref<RectTransform>& rect, Axis axis, float to, float seconds) {
  // The position is read afresh at each step, so another tween can move the other axis meanwhile.
  // At (10, 20) a value of 50 on `Axis::Y` sets (10, 50).
  return Tween::To(
      rect->GetNode(), [=] { return On(rect->AnchoredPosition(), axis); },
      [=](float value) { rect->SetAnchoredPosition(With(rect->AnchoredPosition(), axis, value)); }, to, seconds);
}

Tween TweenSizeDelta(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
  return TweenProperty<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(rect->GetNode(), rect, to, seconds);
}

Tween TweenAlpha(const Ref<CanvasGroup>& group, float to, float seconds) {
  return TweenProperty<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(group, group, to, seconds);
}

Tween TweenAlpha(const Ref<Graphic>& graphic, float to, float seconds) {
  return TweenProperty<&Graphic::Alpha, &Graphic::SetAlpha>(graphic, graphic, to, seconds);
}

Tween TweenColor(const Ref<Graphic>& graphic, Color to, float seconds) {
  return TweenProperty<&Graphic::GetColor, &Graphic::SetColor>(graphic, graphic, to, seconds);
}

Tween TweenFill(const Ref<Image>& image, float to, float seconds) {
  return TweenProperty<&Image::FillAmount, &Image::SetFillAmount>(image, image, to, seconds);
}

Tween TweenValue(const Ref<Slider>& slider, float to, float seconds) {
  return TweenProperty<&Slider::Value, &Slider::SetValue>(slider, slider, to, seconds);
}

}  // namespace Glimmet

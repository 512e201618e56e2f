/*
 * Keeps a value clamped to its range and shows it through the fill's horizontal anchors; presses
 * and drags end in SetValue.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas_group.h"

namespace Glimmet {
namespace {

void Span(RectTransform& part, float from, float to) {
  Place place = part.GetPlace();
  place.anchorMin.x = from;
  place.anchorMax.x = to;
  part.SetPlace(place);
}

}  // namespace

void Slider::SetValue(float value) {
  value = std::clamp(value, state.min, state.max);
  const bool changed = std::exchange(state.value, value) != value;
  Show();
  // Raised last, so listeners find the value and the fill up to date.
  if (changed) OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  state.min = min;
  state.max = std::max(min, max);
  // Clamps again: a value of 8 becomes 5 when the maximum drops to 5, and listeners hear of it.
  SetValue(state.value);
}

void Slider::SetFill(Ref<RectTransform> fill) {
  state.fill = std::move(fill);
  Show();
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanvasGroup::EffectOn(GetNode()).interactable) return;
  const Rect rect = GetRect().LocalRect();
  // In a range of 0 to 10, a touch three quarters along gives 7.5.
  SetValue(Lerp(state.min, state.max, InverseLerp(rect.x, rect.Max().x, GetRect().ScreenToLocal(event.position).x)));
}

void Slider::Show() const {
  if (state.fill) Span(*state.fill, 0, NormalizedValue());
}

}  // namespace Glimmet

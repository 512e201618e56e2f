#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

/// A value in a range, shown from left to right by a fill that spans its parent.
/// It is a progress bar until a graphic at or below it is made a ray-cast target; then a finger can set it.
class Slider : public UiComponent, public PointerDownHandler, public DragHandler {
 public:
  Slider() = default;
  /// A copy has no listeners.
  Slider(const Slider& original) : UiComponent(original), state(original.state) {}

  float Value() const { return state.value; }
  /// Kept inside the range.
  void SetValue(float value);
  /// The value as a fraction of the range.
  float NormalizedValue() const { return InverseLerp(state.min, state.max, state.value); }
  float MinValue() const { return state.min; }
  float MaxValue() const { return state.max; }
  void SetMaxValue(float max) { SetRange(state.min, max); }
  /// From 0 to 1 at first.
  void SetRange(float min, float max);

  Ref<RectTransform> Fill() const { return state.fill; }
  void SetFill(Ref<RectTransform> fill);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnValueChanged;

 private:
  struct State {
    float min = 0;
    float max = 1;
    float value = 0;
    Ref<RectTransform> fill;
  };

  void Show() const;

  State state;
};

}  // namespace Glimmet

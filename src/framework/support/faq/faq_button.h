#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// A button of the FAQ panel: its face sinks while it is pressed, and a click runs `onClick`.
class FaqButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  static constexpr float kPressedDepth = 8;

  std::function<void()> onClick;
  /// The part that sinks; it rests at a local y of 0.
  Ref<RectTransform> face;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsClick() const override { return static_cast<bool>(onClick); }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

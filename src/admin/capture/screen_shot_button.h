#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Vorn::Ostrel::Tools {

/// The floating button of store screenshots. A short tap pulses it and captures the screen at every store size; a
/// press held for a second switches background removal (green while on); a drag moves it. One finger at a time.
class ScreenShotButton : public UiComponent,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerClickHandler,
                         public DragHandler {
 public:
  static constexpr float PRESS_AND_HOLD_DUR = 1.0f;
  static constexpr float SCALE_FACTOR = 1.3f;
  static constexpr double kTapSeconds = 0.5;

  explicit ScreenShotButton(Ref<Image> image) : image(std::move(image)) {}

  static Node& Build(Node& parent);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// The release decides; this only lets the button be offered to a tap.
  void OnPointerClick(const PointerEvent& /*event*/) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  Routine PressAnimation();
  Routine HoldTimer();
  Routine CaptureWithAnimation();
  Routine Pulse();
  void SetColor() const;
  Vec2 PointerInParent(const PointerEvent& event) const;

  Ref<Image> image;
  int pointerId = -1;
  double downInitTime = 0;
  Vec2 startingPoint{0};
  Vec2 holdingPointDiff{0};
  bool buttonClicked = false;
  bool isDragging = false;
  /// The one scale to which the press and the pulse return.
  float restScale = 1;
  RoutineHandle pressAnimation;
  RoutineHandle holdTimer;
  RoutineHandle capture;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

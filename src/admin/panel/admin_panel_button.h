#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Vorn::Ostrel::Admin {

/// The floating button that opens and closes the admin panel. A tap toggles the panel, a drag moves the button, and a
/// press held over a second switches between the draggable button and a transparent strip across the top edge, where
/// every tap toggles the panel. The position survives restarts; the form does not.
class AdminPanelButton : public UiComponent,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerClickHandler,
                         public DragHandler {
 public:
  static constexpr std::string_view POSITION_KEY = "OSK.SuperUser.ButtonPosition";
  static constexpr float kHoldSeconds = 1.0f;

  AdminPanelButton(Ref<Image> image, Sprite draggableSprite)
      : image(std::move(image)), draggableSprite(std::move(draggableSprite)) {}

  /// "x,y"; anything else is (0, 0).
  static Vec2 ParsePosition(std::string_view text);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// The release decides; this only lets the button be offered to a tap.
  void OnPointerClick(const PointerEvent& /*event*/) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnAttach() override;

 private:
  Vec2 PointerInParent(const PointerEvent& event) const;
  void SetDraggableForm();
  void SetStripForm();

  Ref<Image> image;
  Sprite draggableSprite;
  Vec2 holdingPointDiff{0};
  Vec2 startingPoint{0};
  double downInitTime = 0;
  bool dragLock = false;
  bool invisible = false;
  bool isDragging = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin

#pragma once

#include <optional>

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

/// Lets a finger drag a child, the content, through this node's rectangle along one axis. The content coasts when it is
/// let go, and gives a little beyond its ends before it springs back. `AddScrollView` builds the whole arrangement.
class ScrollView : public UiComponent, public DragHandler {
 public:
  ScrollView(Ref<RectTransform> content, Axis axis) : content(std::move(content)), axis(axis) {}

  RectTransform& Content() const { return *content; }

  /// How far the content is scrolled from its top or left end, in canvas units.
  float Offset() const;
  float MaxOffset() const;
  /// Jumps there, or to the nearest end, and stops. Layouts are brought up to date first, so `ScrollTo(kUnbounded)`
  /// shows a row that was just added.
  void ScrollTo(float offset);

  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Drag {
    int pointerId;
    /// The offset that the content would have with the finger at this node's origin.
    float anchor;
    float offsetLastFrame;
  };

  float Along(Vec2 local) const;
  float Overshoot(float offset) const;
  void MoveTo(float offset);
  void Coast(float seconds);

  Ref<RectTransform> content;
  Axis axis;
  std::optional<Drag> drag;
  /// In units of offset a second.
  float velocity = 0;
};

}  // namespace Glimmet

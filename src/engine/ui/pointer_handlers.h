#pragma once

/// The interfaces by which a component receives touches. A touch that lands on a ray-cast target goes to the nearest
/// node, at or above it, that has a handler of the kind; all enabled handlers of that node are called.

#include "engine/base/math.h"

namespace Glimmet {

enum class PointerButton { Left, Right, Middle };

/// Positions are screen pixels from the bottom left. A finger is the left button.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
};

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// Ends every press of the node, wherever the finger is by then: also a cancelled one, one that a scroll view above
/// takes over, and one whose node was switched off meanwhile.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// Follows the pointer-up when the finger is lifted on the node that it pressed.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
  /// Whether a click would be acted on now. Only scripted play asks; a click is delivered either way.
  virtual bool AcceptsClick() const { return true; }

 protected:
  ~PointerClickHandler() = default;
};

class DragHandler {
 public:
  /// A finger came down that may go on to drag.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// The mouse wheel turned above it; away from the user is positive.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace Glimmet

#pragma once

#include "engine/ui/ui_component.h"

namespace Glimmet {

/// The base of the components that size and place rectangles. Active ones run in every frame in which something has
/// changed, before it is drawn: all widths from the top of the tree down, then all heights.
class LayoutController : public UiComponent {
 public:
  /// For `Canvas::UpdateAll`.
  static void ArrangeAll();

 protected:
  virtual void Arrange(Axis axis) = 0;
  /// True for one that sizes its own node, and so runs before one that places that node's children.
  virtual bool SizesOwnNode() const { return false; }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Glimmet

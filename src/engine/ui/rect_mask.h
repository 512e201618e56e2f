#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace Glimmet {

/// Clips the graphics below its node to the node's rectangle, for drawing and for touches.
class RectMask : public UiComponent {
 public:
  /// A mask that `reveals` shows only a part of what it holds on purpose, such as the copy of a text in another colour
  /// over a bar's fill: what it cuts off is no fault of the layout, so a label does not count as clipped by it.
  explicit RectMask(float cornerRadius = 0, bool reveals = false) : cornerRadius(cornerRadius), reveals(reveals) {}

  /// The masks that clip a node, nearest first.
  static std::vector<const RectMask*> Above(const Node& node);

  float CornerRadius() const { return cornerRadius; }
  bool Reveals() const { return reveals; }

 private:
  float cornerRadius;
  bool reveals;
};

}  // namespace Glimmet

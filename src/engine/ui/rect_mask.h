#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace Glimmet {

/// Clips the graphics below its node to the node's rectangle, for drawing and for touches.
class RectMask : public UiComponent {
 public:
  explicit RectMask(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

  /// The masks that clip a node, nearest first.
  static std::vector<const RectMask*> Above(const Node& node);

  float CornerRadius() const { return cornerRadius; }

 private:
  float cornerRadius;
};

}  // namespace Glimmet

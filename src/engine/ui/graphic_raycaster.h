#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Glimmet {

/// Beside a root canvas or one that overrides the sorting, lets touches reach the graphics of that layer.
class GraphicRaycaster : public Component {
 public:
  /// The layer's ray-cast targets at a screen point, in drawing order.
  std::vector<Ref<Graphic>> Raycast(Vec2 screenPoint) const;
};

}  // namespace Glimmet

#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace Glimmet {

/// Turns touches into calls of the pointer handlers, each finger on its own. No scene needs to set it up.
/// Points are screen pixels from the bottom left.
class EventSystem {
 public:
  /// The ray-cast targets of all canvases at the point, topmost first.
  static std::vector<Ref<Graphic>> RaycastAll(Vec2 screenPoint);
  static bool IsOverUi(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }
  /// The node that a tap at the point would click; empty when there is none.
  static Ref<Node> ClickTargetAt(Vec2 screenPoint);

  /// Call the handlers of this very node, as a touch would.
  static void SendPointerDown(const Node& node, const PointerEvent& event = {});
  static void SendPointerUp(const Node& node, const PointerEvent& event = {});
  static void SendPointerClick(const Node& node, const PointerEvent& event = {});

  /// For the runtime: delivers this frame's touches.
  static void ProcessTouches();
};

}  // namespace Glimmet

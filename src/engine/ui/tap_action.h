#pragma once

#include <utility>

#include "engine/base/listener.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Glimmet {

/// Runs one action when its node is tapped, with no look or state of its own, for the boxes of tools and test screens.
/// The node must catch touches (`CatchTouches`). Unlike a `Button`'s listeners, the action goes with a copy.
class TapAction : public Component, public PointerClickHandler {
 public:
  explicit TapAction(Callback action) : action(std::move(action)) {}

  void OnPointerClick(const PointerEvent& /*event*/) override { CallIfSet(action); }

 private:
  Callback action;
};

}  // namespace Glimmet

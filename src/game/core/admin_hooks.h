#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

namespace Glimmet::Pexo {

/// Where the game reaches the testers' tools, which fill these at start-up. In a build without them they stay empty.
struct AdminHooks {
  /// A row of rich text for the info panel of the in-game bar.
  static inline StaticEvent<const std::string&> OnInfoPanelRow;
  /// Whether the testers have the in-game bar open.
  static inline Slot<std::function<bool()>> isInGameBarActive;
};

}  // namespace Glimmet::Pexo

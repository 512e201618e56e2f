#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The screen after a won level.
class CanvasRegularLevelEnd : public UICanvas {
 public:
  /// Whether a chest is full at that regular level, with the explorer levels added.
  static bool WillChestOpen(int level);

  void DuplicateLastCompletedLevel();

  /// The chest, the gift or the popup that this screen opened is over.
  bool actionCompleted = false;
};

}  // namespace Glimmet::Pexo

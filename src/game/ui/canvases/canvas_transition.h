#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The curtain that hides the level behind the menus.
class CanvasTransition : public UICanvas {
 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::Transition); }
};

CanvasTransition& AddCanvasTransition(Node& parent);

}  // namespace Glimmet::Pexo

#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The dim behind a popup that must be answered.
class CanvasBackgroundUnclosable : public UICanvas {
 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::BackgroundUnclosable); }
};

CanvasBackgroundUnclosable& AddCanvasBackgroundUnclosable(Node& parent);

}  // namespace Glimmet::Pexo

#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The dim behind a popup; a tap on it closes the popup.
class CanvasBackgroundClosable : public UICanvas {
 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::BackgroundClosable); }
};

CanvasBackgroundClosable& AddCanvasBackgroundClosable(Node& parent);

}  // namespace Glimmet::Pexo

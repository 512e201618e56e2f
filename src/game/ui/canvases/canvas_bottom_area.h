#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The band below the pictures, with the hint button.
class CanvasBottomArea : public UICanvas {
 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::BottomArea); }
  void OnOpenStart(MenuName menuName) override;
};

CanvasBottomArea& AddCanvasBottomArea(Node& parent);

}  // namespace Glimmet::Pexo

#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// What only a running level shows: its number, and the button that zooms back out.
class CanvasGameplay : public UICanvas {
 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::Gameplay); }
  void OnOpenStart(MenuName menuName) override;
};

CanvasGameplay& AddCanvasGameplay(Node& parent);

}  // namespace Glimmet::Pexo

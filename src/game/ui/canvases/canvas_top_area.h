#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The band above the pictures: the settings button, and in a level the lives and the found differences.
class CanvasTopArea : public UICanvas {
 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::TopArea); }
  void OnOpenStart(MenuName menuName) override;
  void Rehome(bool besidePictures) const;
};

CanvasTopArea& AddCanvasTopArea(Node& parent);

}  // namespace Glimmet::Pexo

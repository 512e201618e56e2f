#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The band above the pictures: the settings button, and in a level the lives and the found differences.
class CanvasTopArea : public UICanvas {
 private:
  void EarlyInit() override;
  void OnOpenStart(MenuName menuName) override;
  void Rehome(bool besidePictures) const;

  Vec2 settingsDefaultPos{0};
};

CanvasTopArea& AddCanvasTopArea(Node& parent);

}  // namespace Glimmet::Pexo

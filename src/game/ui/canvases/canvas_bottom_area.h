#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The band below the pictures, with the hint button.
class CanvasBottomArea : public UICanvas {
 public:
  /// Moves the hint button away from its designed place by that many canvas units and scales it around its middle, at
  /// once and whatever it is doing, as the room that the banner's strip leaves asks. Its animations play around the new
  /// place. Call it after the content has been lifted.
  void MoveHint(Vec2 offset, float scale) const;

  /// Holds the hint button. Set by the builder.
  Ref<RectTransform> hintPlace;

 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::BottomArea); }
  void OnOpenStart(MenuName menuName) override;
};

CanvasBottomArea& AddCanvasBottomArea(Node& parent);

}  // namespace Glimmet::Pexo

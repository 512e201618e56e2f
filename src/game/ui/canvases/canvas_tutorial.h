#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The dim of a highlight tutorial, which fades as a whole. The `TutorialManager` places and fills its parts.
class CanvasTutorial : public UICanvas {
 public:
  void Open(MenuName menuName, Callback onContentEnabled, Callback callback) override;
  void Close(Callback callback) override;

  /// A card that holds one label.
  Ref<Node> textHolder;
  /// Its first child points right, with its tip just past the origin.
  Ref<Node> arrow;

 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::Tutorial); }
  Tween FadeTo(float alpha, const Callback& onOvertaken);

  Tween fade;
};

CanvasTutorial& AddCanvasTutorial(Node& parent);

}  // namespace Glimmet::Pexo

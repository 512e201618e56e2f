#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The dim of a highlight tutorial, which fades as a whole. The `TutorialManager` places and fills its parts.
class CanvasTutorial : public UICanvas {
 public:
  void Open(MenuName menuName, Callback onContentEnabled, Callback callback) override;
  void Close(Callback callback) override;

  /// A card with one label below it.
  Ref<Node> textHolder;
  /// Its origin is at the tip of its first child, which points right.
  Ref<Node> arrow;

 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::Tutorial); }
  void FadeTo(float alpha, Callback onFaded, const Callback& callback);

  Tween fade;
};

CanvasTutorial& AddCanvasTutorial(Node& parent);

}  // namespace Glimmet::Pexo

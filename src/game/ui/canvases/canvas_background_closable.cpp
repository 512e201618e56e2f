/*
 * Builds the quick-fading dim behind a popup and adds `ButtonClosableBackground` to the dim's own
 * node, so that the dim itself is the button. `background` refers to that same node.
 */
#include "game/ui/canvases/canvas_background_closable.h"

#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

CanvasBackgroundClosable& AddCanvasBackgroundClosable(Node& parent) {
  auto& canvas = AddScreen<CanvasBackgroundClosable>(parent, "BackgroundClosable", SortingOrder::kPopupBackground);
  canvas.background = WithTransition(AddDim(*canvas.content), AnimationStyle::QuickFade).GetNode();
  canvas.background->SetName("ClosableBackground");
  canvas.background->Add<ButtonClosableBackground>();
  return canvas;
}

}  // namespace Glimmet::Pexo

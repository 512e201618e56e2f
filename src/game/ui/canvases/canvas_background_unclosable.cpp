/*
 * Builds the same quick-fading dim at the same sorting order as the closable background, but puts
 * no button on it, so a tap there closes nothing.
 */
#include "game/ui/canvases/canvas_background_unclosable.h"

#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

CanvasBackgroundUnclosable& AddCanvasBackgroundUnclosable(Node& parent) {
  auto& canvas = AddScreen<CanvasBackgroundUnclosable>(parent, "BackgroundUnclosable", SortingOrder::kPopupBackground);
  canvas.background = WithTransition(AddDim(*canvas.content), AnimationStyle::QuickFade).GetNode();
  return canvas;
}

}  // namespace Glimmet::Pexo

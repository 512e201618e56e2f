/*
 * Builds the curtain as a square-cornered panel stretched over the whole content, and keeps its
 * node, which carries the fade, as the canvas's `background`.
 */
#include "game/ui/canvases/canvas_transition.h"

#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

CanvasTransition& AddCanvasTransition(Node& parent) {
  auto& canvas = AddScreen<CanvasTransition>(parent, "Transition", SortingOrder::kCurtain);
  Image& curtain = AddPanel(*canvas.content, "Curtain", Place::Stretch(), 0, Palette::kBackdrop);
  canvas.background = WithTransition(curtain, AnimationStyle::Fade).GetNode();
  return canvas;
}

}  // namespace Glimmet::Pexo

/*
 * Builds the level counter, which slides in from the top, and the button that fits the pictures to
 * the screen. `OnOpenStart` names that button's transition as an exception to the opening, so the
 * counter comes in without it; the builder must have added the button by then.
 */
#include "game/ui/canvases/canvas_gameplay.h"

#include "game/core/hud/level_counter.h"
#include "game/ui/buttons/button_fit_to_screen.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/text/reading_direction.h"

namespace Glimmet::Pexo {

void CanvasGameplay::OnOpenStart(MenuName /*menuName*/) {
  AddOpenException(Button(ButtonName::FitToScreen).GetUITransition());
}

CanvasGameplay& AddCanvasGameplay(Node& parent) {
  auto& canvas = AddScreen<CanvasGameplay>(parent, "Gameplay", SortingOrder::kGameplay);
  auto& counter = AddLevelCounter(*canvas.content, Place::Top({0, -Bands::kTopRow}, {560, 110}).Centered());
  counter.GetNode().Add<ReadingDirection>();
  WithTransition(counter, AnimationStyle::Move, UIGroup::TopHigh);
  AddButtonFitToScreen(*canvas.content);
  return canvas;
}

}  // namespace Glimmet::Pexo

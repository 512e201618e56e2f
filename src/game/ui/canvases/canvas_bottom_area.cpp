/*
 * Builds the hint button in a frame of its own and lets it in when a regular level opens that is
 * not a tutorial level. The transition works on the button and `MoveHint` on the frame.
 */
#include "game/ui/canvases/canvas_bottom_area.h"

#include "engine/ui/rect_transform.h"
#include "game/core/buttons/button_hint.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void CanvasBottomArea::MoveHint(Vec2 offset, float scale) const {
  // The pivot is a share of the content's height, so that the scaling leaves the button's middle
  // in place: a row at 200 in a content 2000 high gives 0.1. The height is read at the call, so a
  // later change of it needs another call.
  hintPlace->SetPivot({0.5f, Bands::kHintRow / RectOf(*content).Size().y});
  // The same offset on both corners shifts the frame without resizing it, and replaces the last
  // shift instead of adding to it.
  hintPlace->SetOffsets(offset, offset);
  hintPlace->GetNode().SetLocalScale({scale, scale, 1});
}

void CanvasBottomArea::OnOpenStart(MenuName menuName) {
  HoldBackElements();
  if (menuName == MenuName::RegularGameplay && !TutorialManager::Instance->IsTutorialLevel()) {
    LetIn(UIElementName::ButtonHint);
  }
}

CanvasBottomArea& AddCanvasBottomArea(Node& parent) {
  auto& canvas = AddScreen<CanvasBottomArea>(parent, "BottomArea", SortingOrder::kBars);
  // The button's transition moves it within this frame, so the frame can move it elsewhere at any moment.
  Node& place = AddRect(*canvas.content, "HintPlace");
  canvas.hintPlace = RectOf(place);
  auto& hint = AddButtonHint(place, Place::Bottom({0, Bands::kHintRow}, Vec2(Bands::kHintSize)).Centered());
  canvas.uiElements[UIElementName::ButtonHint] = WithTransition(hint, AnimationStyle::Move, UIGroup::Bottom).GetNode();
  return canvas;
}

}  // namespace Glimmet::Pexo

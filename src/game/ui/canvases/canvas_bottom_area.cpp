#include "game/ui/canvases/canvas_bottom_area.h"

#include "game/core/buttons/button_hint.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void CanvasBottomArea::OnOpenStart(MenuName menuName) {
  HoldBackElements();
  if (menuName == MenuName::RegularGameplay && !TutorialManager::Instance->IsTutorialLevel()) {
    LetIn(UIElementName::ButtonHint);
  }
}

CanvasBottomArea& AddCanvasBottomArea(Node& parent) {
  auto& canvas = AddScreen<CanvasBottomArea>(parent, "BottomArea", SortingOrder::kBars);
  auto& hint = AddButtonHint(*canvas.content, Place::Bottom({0, Bands::kHintRow}, Vec2(170)).Centered());
  canvas.uiElements[UIElementName::ButtonHint] = WithTransition(hint, AnimationStyle::Move, UIGroup::Bottom).GetNode();
  return canvas;
}

}  // namespace Glimmet::Pexo

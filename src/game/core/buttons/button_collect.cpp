/*
 * Closes the popup that the button sits on and then has CanvasRewards show the rewards.
 */
#include "game/core/buttons/button_collect.h"

#include "game/core/economy/canvas_rewards.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void ButtonCollect::OnClick() {
  // The popup is told to close first, so that the rewards are not started while it is still
  // untouched.
  UIManager::Instance->CloseActivePopupByButton(buttonName);
  CanvasRewards::Get().ShowRewards();
}

ButtonCollect& AddButtonCollect(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonCollect>(parent, "Collect", place);
  DressRaised(button, kGreenTone, "Collect");
  AddShine(button);
  return button;
}

}  // namespace Glimmet::Pexo

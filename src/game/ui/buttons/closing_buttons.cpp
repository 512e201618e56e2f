/*
 * Passes each click to the `UIManager` under the button's own name. The first four handlers close
 * the active popup, the last three the child popup.
 */
#include "game/ui/buttons/closing_buttons.h"

#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/ads/ad_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void ButtonClosableBackground::OnClick() {
  UIManager::Instance->CloseActivePopupByButton(buttonName);
}

void ButtonContinue::OnClick() {
  UIManager::Instance->CloseActivePopupByButton(buttonName);
}

void ButtonRate::OnClick() {
  UIManager::Instance->CloseActivePopupByButton(buttonName);
}

void ButtonRestart::OnClick() {
  // The ad is asked for before the popup is told to close.
  AdController::Instance->ShowInter(buttonName, AdReason::None);
  UIManager::Instance->CloseActivePopupByButton(buttonName);
}

void ButtonOkay::OnClick() {
  UIManager::Instance->CloseChildPopupByButton(buttonName);
}

void ButtonPopupClose::OnClick() {
  UIManager::Instance->CloseChildPopupByButton(buttonName);
}

void ButtonLetsGo::OnClick() {
  UIManager::Instance->CloseChildPopupByButton(buttonName);
  // Runs after the closing request; the counter then goes up by one for each click.
  LevelListMechanism::Instance->ButtonLetsGo();
  UserData::LetsGoCount.Add(1);
}

}  // namespace Glimmet::Pexo

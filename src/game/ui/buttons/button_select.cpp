/*
 * Compares the popup's selection with the language in use, and either presses the popup's close
 * button or switches.
 */
#include "game/ui/buttons/button_select.h"

#include "game/services/sdk_manager.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/popups/popup_language.h"

namespace Glimmet::Pexo {

void ButtonSelect::OnClick() {
  const auto popup = GetNode().GetInParents<PopupLanguage>();
  if (popup->currentSelection == SDKManager::Localization::GetLanguage()) {
    return popup->Button(ButtonName::PopupClose).ExternalOnlyOnClick();
  }
  // Set before the refresh, which should already find the new language.
  SDKManager::Localization::SetLanguage(popup->currentSelection);
  UIManager::Instance->RefreshTheGame();
}

}  // namespace Glimmet::Pexo

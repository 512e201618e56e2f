/*
 * Offers a refill of lives in return for a rewarded ad. The click only asks for the ad; Get3Lives
 * does the refill, and the music and the popup wait for the health display to call back.
 */
#include "game/core/buttons/button_get3_lives.h"

#include "engine/base/strings/text_util.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/game_data.h"
#include "game/core/hud/health.h"
#include "game/services/sdk_manager.h"
#include "game/ui/controls/rewarded.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void ButtonGet3Lives::OnClick() {
  rewarded->ShowRewarded(buttonName, {});
}

void ButtonGet3Lives::Reset() {
  // The number comes from the game's settings and not from the class name: a health of 5 turns
  // "Get XX Lives" into "Get 5 Lives".
  const std::string text =
      Replace(SDKManager::Localization::GetText("GetXXLives"), "XX", std::to_string(*GameData::PEXO_health));
  SetButtonTopState(ButtonTopState::SmallSizeTextAndAdIcon, "<sprite=0>  " + text);
}

void ButtonGet3Lives::Get3Lives() {
  const Node& health =
      UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Health);
  // The callback holds `this`, so the button has to live until the refill has called it. Closing
  // the popup is left to the very end for that reason too.
  health.Require<Health>().RefreshHealthWithAnimation([this] {
    AudioManager::Instance->PlayMusic(MusicName::GameplayMusic);
    UIManager::Instance->CloseActivePopupByButton(buttonName);
  });
}

ButtonGet3Lives& AddButtonGet3Lives(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonGet3Lives>(parent, "Get3Lives", place);
  DressRaised(button, kGreenTone);
  AddShine(button);
  button.GetNode().Add<Rewarded>();
  return button;
}

}  // namespace Glimmet::Pexo

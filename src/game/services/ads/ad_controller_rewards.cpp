/*
 * Pays out a rewarded ad through the object behind the button that was pressed; a button without a
 * branch here gets nothing.
 */
#include "game/core/buttons/button_get3_lives.h"
#include "game/core/buttons/button_hint.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/services/ads/ad_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void AdController::GiveReward(ButtonName buttonName) {
  const UIManager& ui = *UIManager::Instance;
  if (buttonName == ButtonName::Hint) {
    // The level-end event sends this count as `rewarded_count`, and of the three branches only
    // this one raises it.
    UserData::RegularRewardedCount.Add(1);
    ui.GetUIElementGameObjectFromCanvas(CanvasName::BottomArea, UIElementName::ButtonHint)
        .Get<ButtonHint>()
        ->GiveReward();
  } else if (buttonName == ButtonName::Get3Lives) {
    // A reference cast cannot yield null: a button of another class throws `std::bad_cast`.
    dynamic_cast<ButtonGet3Lives&>(ui.GetUIButtonFromPopup(PopupName::Fail, buttonName)).Get3Lives();
  } else if (buttonName == ButtonName::ClaimX2) {
    ui.GetCanvas<CanvasRewards>(CanvasName::Rewards).ClaimX2Actions();
  }
}

}  // namespace Glimmet::Pexo

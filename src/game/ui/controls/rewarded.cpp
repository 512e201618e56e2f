/*
 * Shows a rewarded ad if the shared status says one is ready, and otherwise opens a popup and
 * reports failure to the caller.
 */
#include "game/ui/controls/rewarded.h"

#include "game/core/system/platform_detect.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/sdk_manager.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void Rewarded::ShowRewarded(ButtonName buttonName, std::function<void(bool)> callback) {
  AdController& ads = *AdController::Instance;
  if (PlatformDetect::IsEditor()) ads.originalCallbackForEditor = callback;
  if (*AdController::GlobalRewardedStatus == GlobalRewardedStatus::Ready) {
    ads.ShowRewarded(buttonName, [callback](RewardedAttemptResult result) {
      // The status is checked again before the caller hears the result.
      AdController::Instance->CheckRewardedStatus();
      CallIfSet(callback, result == RewardedAttemptResult::Success);
    });
    return;
  }
  UIManager::Instance->OpenPopup(ChooseWaitingPopup());
  // The caller gets false as soon as the popup is opened, not when it closes.
  CallIfSet(callback, false);
}

PopupName Rewarded::ChooseWaitingPopup() {
  if (SDKManager::Internet::IsConnected()) return PopupName::AdLoading;
  // The counter moves only in the editor while offline: calls 1, 4 and 7 give `NoInternet`, calls
  // 2, 3, 5 and 6 `AdLoading`.
  if (PlatformDetect::IsEditor() && ++counter % 3 != 1) return PopupName::AdLoading;
  return PopupName::NoInternet;
}

}  // namespace Glimmet::Pexo

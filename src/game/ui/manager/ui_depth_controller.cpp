#include "game/ui/manager/ui_depth_controller.h"

#include "engine/input/input.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/device/update/updater.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/privacy_notice_manager.h"
#include "framework/support/help_center.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/core/state/game_manager.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

void ClickActiveButton(ButtonName name) {
  for (const auto& button : UIManager::Instance->GetNode().GetAllInChildren<UIButton>()) {
    if (button->GetButtonName() == name) return button->ExternalOnlyOnClick();
  }
}

bool OffersSettings(const UIManager& ui) {
  // A highlighted item is drawn above the popups, and the rewards sheet covers the settings button on every screen,
  // the owed rewards of the main menu included.
  if (ui.IsPanelActive(PanelName::Tutorial) || ui.IsPanelActive(PanelName::Rewards)) return false;
  switch (ui.activeMenu) {
    case MenuName::Main:
      return true;
    case MenuName::RegularGameplay:
      return GameManager::IsPlaying();
    case MenuName::RegularLevelEnd:
      // Settings opened before the screen's action has run would swallow that action.
      return ui.GetCanvas<CanvasRegularLevelEnd>(CanvasName::RegularLevelEnd).actionCompleted;
    case MenuName::None:
      break;
  }
  return false;
}

/// The FAQ, a full-screen ad, the update prompt and the framework's own consent screens lie over every screen of the
/// game: the back key must not reach the popup or the menu beneath them.
bool IsCovered() {
  using Vorn::Ostrel::Core::PauseReason;
  namespace Privacy = Vorn::Ostrel::Privacy;
  const PauseReason reasons = Vorn::Ostrel::Core::AppPauseTracker::PauseReason();
  return Vorn::Ostrel::Tools::Support::HelpCenter::FAQPanel() || Vorn::Ostrel::Tools::Updater::UpdatePopup() ||
         HasAny(reasons, PauseReason::Interstitial | PauseReason::RewardedVideo) ||
         Privacy::GdprManager::PrivacyPanel() || Privacy::PrivacyNoticeManager::InfoPopup();
}

}  // namespace

void UIDepthController::Update() {
  if (Input::GetKeyDown(Key::Escape) && !IsCovered()) Back();
  PauseUpdatesUntilInput();
}

void UIDepthController::Back() {
  if (UIManager::Instance->activePopup != PopupName::None) {
    TryAndClosePopup();
  } else {
    ManageMenu();
  }
}

void UIDepthController::ManageMenu() {
  if (OffersSettings(*UIManager::Instance)) TryAndOpenSettings();
}

void UIDepthController::TryAndClosePopup() {
  ClickActiveButton(ButtonName::PopupClose);
}

void UIDepthController::TryAndOpenSettings() {
  ClickActiveButton(ButtonName::OpenSettings);
}

}  // namespace Glimmet::Pexo

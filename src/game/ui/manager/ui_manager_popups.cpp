/*
 * Runs the popups as one stack, of which only the top one shows. `activeUIPopup` is the root and
 * the others hang on it as children: a child opens after the previous top has closed, and closing
 * the child brings its parent back. The movements take time, so two shared flags mark an opening
 * or a closing and hold back the controls of the level meanwhile. Opens, and closes of the whole
 * stack, that arrive during a close wait in `waitingRequests` until `EndPopupClose` runs them.
 * `OpenPopup` pauses a running level, and the end of the whole stack resumes it.
 */
#include <utility>

#include "engine/base/callbacks.h"
#include "game/core/data/user_data.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/popups/popup_rate_us.h"

namespace Glimmet::Pexo {
namespace {

// Both flags are read at each change, so the level gets its controls back only when no popup is
// opening or closing.
void BlockLevelWhileAPopupMoves() {
  if (*UIPopup::IsPopupOpening || *UIPopup::IsPopupClosing) {
    GameplayManager::Instance->DisableControl();
  } else {
    GameplayManager::Instance->EnableControl();
  }
}

// A status other than `from` stays as it is, and so does any status outside the gameplay menu.
void SetLevelStatus(MenuName activeMenu, GameStatus from, GameStatus to) {
  GameManager& game = *GameManager::Instance;
  if (activeMenu == MenuName::RegularGameplay && game.GetGameStatus() == from) game.SetGameStatus(to);
}

}  // namespace

void UIManager::OpenPopup(PopupName popupName) {
  if (WaitsForClose([=, this] { OpenPopup(popupName); })) return;
  if (activeUIPopup) return OpenChildPopup(popupName);
  OpenActivePopup(popupName);
  SetLevelPausedIfPossible();
}

void UIManager::OpenActivePopup(PopupName popupName, Callback callback) {
  Logger::Log(fmt::format("OpenActivePopup: {}", popupName), LogTopic::POPUP);
  // With no popup up, this body runs at once; otherwise it waits until the old stack has gone, so
  // the new root never overwrites a live one.
  CloseActivePopupBySystem([=, this] {
    activeUIPopup = GetPopup(popupName);
    activePopup = popupName;
    PopupOpeningControls(true);
    // The background and the popup open side by side and share this callback. The second report
    // ends the opening, whichever of the two it comes from.
    const Callback stepDone = AfterAll(2, [callback] {
      PopupOpeningControls(false);
      CallIfSet(callback);
    });
    OpenCanvas(activeUIPopup->GetBackgroundCanvasName(), activeMenu, stepDone);
    activeUIPopup->Open(stepDone);
  });
}

void UIManager::OpenChildPopup(PopupName childPopupName) {
  if (WaitsForClose([=, this] { OpenChildPopup(childPopupName); })) return;
  Logger::Log(fmt::format("OpenChildPopup: {}", childPopupName), LogTopic::POPUP);
  const Ref<UIPopup> child = GetPopup(childPopupName);
  // The root has no parent, so it needs its own test. A popup that is in the stack already must
  // not be added twice.
  const bool isInStack = child == activeUIPopup || child->GetParentPopup();
  if (!activeUIPopup || isInStack) return;

  UIPopup& top = activeUIPopup->GetLastChildPopupOrActivePopup();
  top.AddChildPopup(*child);
  SwapPopups(top, [this, child] { ShowPopup(*child); });
}

void UIManager::CloseActivePopupByButton(ButtonName closerButton, Callback callback) {
  if (WaitsForClose([=, this] { CloseActivePopupByButton(closerButton, callback); })) return;
  Logger::Log(fmt::format("CloseActivePopupByButton: {}", closerButton), LogTopic::POPUP);
  if (!activeUIPopup) return CallIfSet(callback);

  PopupClosingControls(true);
  // Only the top popup shows, so it alone has to close; the hidden ones go with the root. With
  // root A and child B, B closes, then the background, and A does not come back.
  activeUIPopup->GetLastChildPopupOrActivePopup().Close([=, this] {
    CloseCanvas(activeUIPopup->GetBackgroundCanvasName(), [=, this] {
      // The closing flag is still set here, so a popup that this step asks for waits until the
      // stack is empty.
      OnActivePopupCloseComplete(closerButton, activePopup);
      std::exchange(activeUIPopup, nullptr)->RemoveAllChildPopups();
      activePopup = PopupName::None;
      EndPopupClose(callback);
    });
  });
}

void UIManager::CloseActivePopupBySystem(Callback callback) {
  if (!activeUIPopup) return CallIfSet(callback);
  Logger::Log("CloseActivePopupBySystem: SYSTEM", LogTopic::POPUP);
  CloseActivePopupByButton(ButtonName::None, std::move(callback));
}

void UIManager::CloseChildPopupByButton(ButtonName closerButton) {
  // A close that is running already is the one that was asked for.
  if (!activeUIPopup || *UIPopup::IsPopupClosing) return;
  UIPopup& top = activeUIPopup->GetLastChildPopupOrActivePopup();
  const Ref<UIPopup> parent = top.GetParentPopup();
  if (!parent) return CloseActivePopupByButton(closerButton);

  Logger::Log(fmt::format("CloseChildPopupByButton: {}", closerButton), LogTopic::POPUP);
  SwapPopups(top, [this, parent] {
    parent->RemoveLastChildPopup();
    ShowPopup(*parent);
  });
}

// The callback does not wait for the close to end, and it also runs when there is no popup.
void UIManager::CloseChildPopupBySystem(ButtonName buttonName, Callback callback) {
  if (activeUIPopup) {
    Logger::Log("CloseChildPopupBySystem: SYSTEM", LogTopic::POPUP);
    CloseChildPopupByButton(buttonName);
  }
  CallIfSet(callback);
}

// Names the top of the stack, whereas the field `activePopup` holds the name of the root.
PopupName UIManager::GetActivePopup() const {
  return activeUIPopup ? activeUIPopup->GetLastChildPopupOrActivePopup().GetPopupName() : PopupName::None;
}

void UIManager::SwapPopups(UIPopup& leaving, Callback openNext) {
  PopupClosingControls(true);
  leaving.Close([this, openNext = std::move(openNext)] { EndPopupClose(openNext); });
}

void UIManager::ShowPopup(UIPopup& popup) {
  PopupOpeningControls(true);
  popup.Open([] { PopupOpeningControls(false); });
}

void UIManager::EndPopupClose(const Callback& callback) {
  // The list is taken out before anything runs. If the callback or a request starts another close,
  // the requests after it wait again, and they land in the new list instead of the one that this
  // loop walks.
  const std::vector<Callback> requests = std::exchange(waitingRequests, {});
  PopupClosingControls(false);
  CallIfSet(callback);
  for (const Callback& request : requests) request();
}

// A second close that waits finds the stack empty, so it only calls back: the two closes have become one.
bool UIManager::WaitsForClose(Callback request) {
  if (*UIPopup::IsPopupClosing) waitingRequests.push_back(std::move(request));
  return *UIPopup::IsPopupClosing;
}

void UIManager::OnActivePopupCloseComplete(ButtonName closerButton, PopupName popupName) {
  if (popupName == PopupName::RateUs) GetPopup<PopupRateUs>(popupName).Rate();
  if (popupName == PopupName::RateUs || popupName == PopupName::NoAds) {
    GetCanvas<CanvasRegularLevelEnd>(CanvasName::RegularLevelEnd).actionCompleted = true;
  }
  // These two buttons set the gameplay status whatever it was before. The call at the end changes
  // only a paused level, which covers the other ways to close.
  if (closerButton == ButtonName::Get3Lives) {
    UIButton::SetGlobalInput(true);
    GameplayManager::Instance->RefreshHealth();
    GameManager::Instance->SetGameStatus(GameStatus::Gameplay);
  } else if (closerButton == ButtonName::Restart) {
    UserData::RegularResetSavedLevel();
    GameplayManager::Instance->HideActiveLevel();
    ResetActiveMenu();
    GameManager::Instance->SetGameStatus(GameStatus::Gameplay);
  }
  SetGameplayIfPossible();
}

void UIManager::SetLevelPausedIfPossible() const {
  SetLevelStatus(activeMenu, GameStatus::Gameplay, GameStatus::LevelPaused);
}

void UIManager::SetGameplayIfPossible() const {
  SetLevelStatus(activeMenu, GameStatus::LevelPaused, GameStatus::Gameplay);
}

void UIManager::PopupOpeningControls(bool enable) {
  *UIPopup::IsPopupOpening = enable;
  BlockLevelWhileAPopupMoves();
}

void UIManager::PopupClosingControls(bool enable) {
  *UIPopup::IsPopupClosing = enable;
  BlockLevelWhileAPopupMoves();
}

}  // namespace Glimmet::Pexo

/*
 * Prepares the home screen and decides which button, if any, to point out once it has opened. The
 * level is hidden before anything closes; the banner and the game mode follow when the old screen
 * has gone. An introduction brings a side button in, highlights it and reports the menu as shown
 * without waiting for the player. When that highlight closes, a second one may lead on to the play
 * button. Flags in `UserData` keep each hint from coming twice.
 */
#include "game/ui/menus/main_menu.h"

#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/sdk_manager.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// Where an arrow stands, in world units from its button, and where it points.
struct Pointer {
  Vec3 offset;
  Direction direction;
};

const Pointer kFromLeft{{-3, 0, 0}, Direction::Right};
const Pointer kFromRight{{3, 0, 0}, Direction::Left};
const Pointer kFromAbove{{0, 4, 0}, Direction::Down};

// The arrow's place is the button's position plus the offset: with `kFromLeft`, a button at x = 5
// gets its arrow at x = 2, pointing right.
void Highlight(ButtonName name, std::string_view textKey, Pointer pointer, Callback onClosed) {
  Node& button = UIManager::Instance->GetUIButtonFromCanvas(CanvasName::MainMenu, name).GetNode();
  const bool panelUp = pointer.direction == Direction::Down;
  TutorialManager::Instance->OpenHighlightTutorial({button}, SDKManager::Localization::GetText(textKey), true,
                                                   button.Position() + pointer.offset, pointer.direction, panelUp,
                                                   std::move(onClosed), -1, false);
}

/// Brings the button in and highlights it; `onShown` does not wait for the player.
void Introduce(ButtonName name, std::string_view textKey, Pointer pointer, Callback onShown, Callback onClosed = {}) {
  UIManager::Instance->EnterButton(CanvasName::MainMenu, name, 1, UIManager::kNotLifted, [=] {
    Highlight(name, textKey, pointer, onClosed);
    onShown();
  });
}

// The callback keeps a reference to the flag and a view of the key, so both must outlive it; the
// callers pass `UserData` flags and literals.
Callback ThenPlayButton(const Stored<Forms::Flag>& isShown, std::string_view textKey) {
  return [&isShown, textKey] {
    // With a popup open the flag stays unset, so that `PopupComingSoon` or `PopupExplorerStages`
    // can give the same hint when it closes.
    if (UIManager::Instance->activePopup != PopupName::None) return;
    isShown.Set(true);
    MainMenu::HighlightPlayButton(textKey);
  };
}

}  // namespace

void MainMenu::HighlightPlayButton(std::string_view textKey) {
  Highlight(ButtonName::RegularPlay, textKey, kFromAbove, {});
}

void MainMenu::OnOpenStart() {
  GameplayManager::Instance->HideActiveLevel();
}

void MainMenu::OnPreviousMenuClosed() {
  AdController::Instance->ControlBanner(BannerActionAreas::MainMenuOpen);
  GameManager::Instance->SetGameMode(GameMode::Regular);
}

void MainMenu::OnThisMenuOpened(Callback callback) {
  const Callback shown = [callback = std::move(callback)] {
    UIManager::Instance->isMainMenuShown = true;
    callback();
  };
  // The first case that fits wins. With a saved explorer level of 3 and owed hints, a regular
  // player meets the explorer button now and the owed one at a later opening. Each branch must
  // pass on `shown`, or the menu never counts as shown.
  const bool isExplorer = LevelListMechanism::Instance->IsExploring();

  if (isExplorer && !UserData::IsRegularLevelButtonTutorialShown()) {
    UserData::IsRegularLevelButtonTutorialShown.Set(true);
    Introduce(ButtonName::SideRegularLevel, "AllLevelCompletionTutorial", kFromLeft, shown,
              ThenPlayButton(UserData::IsExplorerPlayTutorialShown, "ExplorerStagesTutorial"));
  } else if (!isExplorer && UserData::ExplorerLevel() > 0 && !UserData::IsExplorerLevelButtonTutorialShown()) {
    UserData::IsExplorerLevelButtonTutorialShown.Set(true);
    Introduce(ButtonName::SideExplorerLevel, "ExplorerStagesSavedTutorial", kFromLeft, shown,
              ThenPlayButton(UserData::IsRegularPlayTutorialShown, "ExplorerStagesSavedTutorialNewLevels"));
  } else if (UserData::IsThereOwe() > 0 && !UserData::IsOweTutorialShown()) {
    UserData::IsOweTutorialShown.Set(true);
    Introduce(ButtonName::Owe, "OweTutorialInfo", kFromRight, shown);
  } else {
    shown();
  }
}

}  // namespace Glimmet::Pexo

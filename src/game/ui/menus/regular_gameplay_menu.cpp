/*
 * Once the old screen has gone, announces the regular mode, then shows the level that is ready and
 * sets the banner for gameplay.
 */
#include "game/ui/menus/regular_gameplay_menu.h"

#include "game/core/actions.h"
#include "game/core/play/gameplay_manager.h"
#include "game/services/ads/ad_controller.h"

namespace Glimmet::Pexo {

void RegularGameplayMenu::OnPreviousMenuClosed() {
  Actions::OnPlayButtonClicked.Raise(GameMode::Regular);
  GameplayManager::Instance->ShowActiveLevel();
  AdController::Instance->ControlBanner(BannerActionAreas::Gameplay);
}

}  // namespace Glimmet::Pexo

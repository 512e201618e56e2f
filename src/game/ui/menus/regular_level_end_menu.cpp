/*
 * Has the level-end canvas duplicate the last completed level before the old screen starts to
 * close, and sets the banner after it has gone.
 */
#include "game/ui/menus/regular_level_end_menu.h"

#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/services/ads/ad_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void RegularLevelEndMenu::OnOpenStart() {
  UIManager::Instance->GetCanvas<CanvasRegularLevelEnd>(CanvasName::RegularLevelEnd).DuplicateLastCompletedLevel();
}

void RegularLevelEndMenu::OnPreviousMenuClosed() {
  AdController::Instance->ControlBanner(BannerActionAreas::OtherScreens);
}

}  // namespace Glimmet::Pexo

/*
 * Chooses a fade for the rewards background just before the canvas opens or closes, and marks the
 * level-end action as completed as soon as the closing starts.
 */
#include "game/ui/panels/rewards_panel.h"

#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

void LetBackgroundFade() {
  const UICanvas& rewards = UIManager::Instance->GetCanvas(CanvasName::Rewards);
  rewards.background->Require<UITransition>().StartConditions(AnimationStyle::Fade);
}

}  // namespace

void RewardsPanel::OnOpenStart() {
  LetBackgroundFade();
}

void RewardsPanel::OnCloseStart() {
  LetBackgroundFade();
  UIManager::Instance->GetCanvas<CanvasRegularLevelEnd>(CanvasName::RegularLevelEnd).actionCompleted = true;
}

}  // namespace Glimmet::Pexo

/*
 * Builds the play field: the level builder and the gameplay manager, then the effects and the
 * tutorial, which share one "Overlays" node.
 */
#include "app/game_scene.h"

#include "game/core/effects/effect_controller.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/building/level_create_mechanism.h"

namespace Glimmet::App {

void BuildGameScene() {
  Pexo::AddLevelBuilder();
  Pexo::GameplayManager::Build();
  Node& overlays = Node::Create("Overlays");
  Pexo::AddEffectController(overlays);
  Pexo::AddTutorialManager(overlays);
}

}  // namespace Glimmet::App

#include "app/game_scene.h"

namespace Glimmet::App {

void BuildGameScene() {}

}  // namespace Glimmet::App

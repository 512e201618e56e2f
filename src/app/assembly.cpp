#include "app/assembly.h"

#include "app/game_scene.h"
#include "app/preload_scene.h"

namespace Glimmet::App {

AppDefinition Assemble() {
  return {.scenes = {{"Preload", BuildPreloadScene}, {"Game", BuildGameScene}}};
}

}  // namespace Glimmet::App

/*
 * Hangs the screens below the node that carries the managers.
 */
#include "app/preload_scene.h"

#include "app/core_managers.h"
#include "app/screens.h"

namespace Glimmet::App {

void BuildPreloadScene() {
  AddScreens(AddCoreManagers(Node::Create("Glimmet")));
}

}  // namespace Glimmet::App

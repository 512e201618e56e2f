/*
 * Opens the view after a delay, in a routine run by the injected component, which must be set
 * before `Initialize`.
 */
#include "brask/example/example_view_controller.h"

#include "engine/routine/wait.h"

namespace Glimmet {

void ExampleViewController::Initialize() {
  exampleComponentInitializableClass->StartRoutine(OpenLater());
}

Routine ExampleViewController::OpenLater() {
  co_await WaitSeconds(kOpenAfterSeconds);
  Open(false, 0);
}

}  // namespace Glimmet

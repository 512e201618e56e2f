/*
 * Ties a button's click to a scene lookup by name and an asynchronous load; an instance given no
 * button hooks nothing up, but ChangeScene can still be called directly.
 */
#include "admin/panel/test_scene_change.h"

#include "engine/base/engine_log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace Glimmet::Vorn::Ostrel::Admin {

void TestSceneChange::Start() {
  if (button) button->OnClick.Add(Bind<&TestSceneChange::ChangeScene>(this));
}

void TestSceneChange::ChangeScene() const {
  const int index = Scenes::IndexOf(sceneToLoad);
  if (index < 0) {
    EngineLog::Warning("There is no scene named " + sceneToLoad);
    return;
  }
  (void)Scenes::LoadAsync(index);
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

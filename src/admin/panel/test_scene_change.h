#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Glimmet {
class Button;
}

namespace Glimmet::Vorn::Ostrel::Admin {

/// A testers' button that opens a scene by its name.
class TestSceneChange : public Component {
 public:
  explicit TestSceneChange(Ref<Button> button) : button(std::move(button)) {}

  /// Loads `sceneToLoad` at the start of the next frame; a name that no scene has is logged and changes nothing.
  void ChangeScene() const;

  std::string sceneToLoad = "Test";

 protected:
  void Start() override;

 private:
  Ref<Button> button;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Camera;
}

namespace Glimmet::Pexo {

/// Takes the pictures that the level notifications show: once a run for the current level and once for the next, as
/// soon as the level pipeline has built that level. A copy of the level's original picture is drawn off screen and
/// written twice, as the large icon and the big picture. Captures run one at a time, in the order they were asked.
class ScreenShotController : public Component {
 public:
  static constexpr int kWidth = 1650;
  static constexpr int kHeight = 1100;

  /// Renders the level copy; off screen, and enabled only while a picture is taken.
  Ref<Camera> ssCamera;
  /// Where the level copy is placed, in front of `ssCamera` and out of every other camera's sight.
  Ref<Node> ssBase;

  void StartTakeScreenshot(const std::string& levelName);

 private:
  void Start() override;
  void OnEnable() override;

  Routine TakeScreenshot(std::string levelName);

  std::vector<std::string> levelsToTakeSS;
  /// The capture in progress, which completes however it ends.
  std::optional<TaskSource<>> tcs;
};

/// The off-screen studio of the notification pictures, under `parent`.
void AddScreenShotController(Node& parent);

}  // namespace Glimmet::Pexo

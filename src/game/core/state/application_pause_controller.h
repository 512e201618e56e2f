#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Turns the application's pauses into the game's hold events, and freezes game time and sound while it is held.
/// During start-up only the events without restriction are raised.
class ApplicationPauseController : public Component {
 public:
  static inline Ref<ApplicationPauseController> Instance;

  /// These two do nothing before the main scene exists.
  static void PauseGame();
  static void ResumeGame();

  bool IsApplicationPaused() const { return isApplicationPaused; }

 private:
  void OnCreate() override { Instance = this; }
  void OnApplicationPause(bool pauseStatus) override;

  void PauseAndResume(bool pauseStatus);
  static void PauseAndResumeNoRestriction(bool pauseStatus);

  bool isApplicationPaused = false;
};

}  // namespace Glimmet::Pexo

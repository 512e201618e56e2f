#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Turns the application's pauses into the game's hold events, and freezes game time and sound while it is held.
/// During start-up only the events without restriction are raised. An update prompt holds the game too, for as long as
/// it is open: neither an ad's close nor a return to the application resumes the game beneath it.
class ApplicationPauseController : public Component {
 public:
  static inline Ref<ApplicationPauseController> Instance;

  /// These two do nothing before the main scene exists.
  static void PauseGame();
  static void ResumeGame();

  bool IsApplicationPaused() const { return isApplicationPaused; }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void Update() override;
  void OnPromptChanged() { ResumeUpdates(); }
  void OnApplicationPause(bool pauseStatus) override;

  void PauseAndResume(bool pauseStatus);
  static void PauseAndResumeNoRestriction(bool pauseStatus);

  bool isApplicationPaused = false;
  bool isHeldByUpdatePrompt = false;
};

}  // namespace Glimmet::Pexo

#include "game/core/state/application_pause_controller.h"

#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/startup/preload_manager.h"

namespace Glimmet::Pexo {
namespace {

bool CanFreeze() {
  return GameplayManager::Instance && AudioManager::Instance;
}

}  // namespace

void ApplicationPauseController::PauseGame() {
  if (!CanFreeze()) return;
  Time::SetScale(0);
  AudioManager::Mute();
}

void ApplicationPauseController::ResumeGame() {
  if (!CanFreeze()) return;
  Time::SetScale(UserData::CurrentTimeScale());
  AudioManager::UnMute();
}

void ApplicationPauseController::OnApplicationPause(bool pauseStatus) {
  if (PreloadManager::HasFinished()) PauseAndResume(pauseStatus);
  PauseAndResumeNoRestriction(pauseStatus);
}

void ApplicationPauseController::PauseAndResume(bool pauseStatus) {
  if (pauseStatus) {
    PauseGame();
    Actions::OnAppHoldStart.Raise();
  } else {
    ResumeGame();
    Actions::OnAppHoldEnd.Raise();
  }
  isApplicationPaused = pauseStatus;
}

void ApplicationPauseController::PauseAndResumeNoRestriction(bool pauseStatus) {
  (pauseStatus ? Actions::OnAppHoldStartNoRestriction : Actions::OnAppHoldEndNoRestriction).Raise();
}

}  // namespace Glimmet::Pexo

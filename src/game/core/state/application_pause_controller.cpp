#include "game/core/state/application_pause_controller.h"

#include "engine/scene/time.h"
#include "framework/device/update/updater.h"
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
  if (!CanFreeze() || (Instance && Instance->isHeldByUpdatePrompt)) return;
  Time::SetScale(UserData::CurrentTimeScale());
  AudioManager::UnMute();
}

void ApplicationPauseController::OnEnable() {
  Subscribe<&ApplicationPauseController::OnPromptChanged>(Vorn::Ostrel::Tools::Updater::OnPromptChanged);
  ResumeUpdates();
}

void ApplicationPauseController::Update() {
  // The prompt may open during start-up, which runs on under it to the first screen, and the flexible one may be
  // closed.
  const bool isPrompted = static_cast<bool>(Vorn::Ostrel::Tools::Updater::UpdatePopup());
  // The game is held as the prompt says: there is nothing to do until the prompt opens or goes.
  if (isPrompted == isHeldByUpdatePrompt) return PauseUpdates();
  if (!PreloadManager::HasFinished() || !CanFreeze()) return;
  if (isPrompted) {
    PauseGame();
    isHeldByUpdatePrompt = true;
  } else {
    isHeldByUpdatePrompt = false;
    ResumeGame();
  }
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

/*
 * `SwitchButton::OnClick` runs these after it has set the flipped flag and before it redraws the
 * switch, so the new value is already in place here.
 */
#include "game/ui/buttons/settings_buttons.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/haptic_handler.h"

namespace Glimmet::Pexo {

void ButtonSettingsSound::OnSwitched() {
  AudioManager::Instance->PlaySound(SoundName::ButtonClick);
}

void ButtonSettingsMusic::OnSwitched() {
  AudioManager::Instance->ToggleMusic();
}

void ButtonSettingsHaptic::OnSwitched() {
  HapticHandler::Instance->Vibrate(HapticReason::FindDiff);
}

}  // namespace Glimmet::Pexo

/*
 * Turns the game's reasons for vibrating into the engine's presets and plays them after a delay.
 * Vibrate checks the player's switch and starts a routine, which picks the preset once the wait is
 * over.
 */
#include "game/core/audio/haptic_handler.h"

#include <stdexcept>

#include "engine/audio/haptics.h"
#include "game/core/data/user_data.h"

namespace Glimmet::Pexo {
namespace {

HapticPreset PresetFor(HapticReason reason) {
  switch (reason) {
    case HapticReason::FindDiff:
    case HapticReason::Selection:
    case HapticReason::SoftImpact:
      return HapticPreset::Selection;
    case HapticReason::MissClick:
    case HapticReason::HeavyImpact:
      return HapticPreset::HeavyImpact;
    case HapticReason::Failure:
      return HapticPreset::Failure;
    case HapticReason::Success:
      return HapticPreset::Success;
    case HapticReason::Warning:
      return HapticPreset::Warning;
    case HapticReason::LightImpact:
      return HapticPreset::LightImpact;
    case HapticReason::MediumImpact:
      return HapticPreset::MediumImpact;
  }
  // A number outside the enum, such as the unused 4, ends up here. As the preset is picked late,
  // the throw comes from the routine and not from the call to Vibrate.
  throw std::out_of_range(fmt::format("The haptic reason {} is out of range", reason));
}

Routine VibrateAfter(HapticReason reason, float delay) {
  co_await WaitSeconds(delay);
  Haptics::Play(PresetFor(reason));
}

}  // namespace

void HapticHandler::Vibrate(HapticReason reason, float delay) {
  // The switch is not read again after the wait.
  if (UserData::Haptic()) StartRoutine(VibrateAfter(reason, delay));
}

void HapticHandler::Showroom() {
  Haptics::Play(HapticPreset::Selection);
}

}  // namespace Glimmet::Pexo

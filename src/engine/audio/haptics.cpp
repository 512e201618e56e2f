/*
 * Keeps a shared list of the latest patterns asked for, which is all that playing one does.
 */
#include "engine/audio/haptics.h"

#include "engine/base/recent.h"
#include "engine/base/statics.h"

namespace Glimmet {
namespace {

Slot<Recent<HapticPreset>> played;

}  // namespace

void Haptics::Play(HapticPreset preset) {
  played->Add(preset);
}

const std::vector<HapticPreset>& Haptics::Played() {
  return played->Items();
}

}  // namespace Glimmet

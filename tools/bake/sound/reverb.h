#pragma once

#include "bake/sound/audio.h"

namespace Glimmet::Bake {

/// How long a room rings on after the last note, to a thousandth of its level.
constexpr double kReverbSeconds = 1.8;

/// Adds a warm room at `level`. The audio must end with kReverbSeconds of silence for it to ring in.
void AddReverb(Audio& audio, double level);

}  // namespace Glimmet::Bake

#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace Glimmet::Bake {

/// Plays a score once and lets it ring out. Its loudest moment has the score's loudness.
/// Throws when that would leave no headroom.
Audio MixEffect(const Score& score);

/// Plays a score as an endless loop would: what rings on after the last bar sounds under the first.
/// Its average has the score's loudness. Throws when that would leave no headroom.
Audio MixLoop(const Score& score);

}  // namespace Glimmet::Bake

#pragma once

#include "game/core/audio/audio_manager.h"

namespace Glimmet::Pexo {

/// Adds an `AudioManager` to `node`, with the game's sounds and music.
AudioManager& AddGameAudio(Node& node);

}  // namespace Glimmet::Pexo

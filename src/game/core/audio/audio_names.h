#pragma once

// What the `AudioManager` can be asked to play.

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(MusicName, None, MainMenuMusic, GameplayMusic);

GLIMMET_ENUM(SoundName, MissClick = 0, Fail = 1, Success = 2, Hint = 3, ButtonClick = 4, HintShard = 10, ChestOpen = 12,
             RegularLevelEnd = 13, Countdown = 15, ChestCollect = 17, CountdownEnd = 18, TickTock = 19,
             DoubleRewards = 20, CalendarSelect = 24);

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

/// Every change from one status to another passes through `Transition`.
GLIMMET_ENUM(GameStatus, Transition, Preload, MainMenu, Gameplay, LevelPaused, LevelFail, LevelSuccess);

GLIMMET_ENUM(GameMode, Regular);

}  // namespace Glimmet::Pexo

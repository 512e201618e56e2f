#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

/// What a local notification invites the player to. The numbered members are the same invitation in other words.
GLIMMET_ENUM(NotificationType, None, RegularCurrentLevel, RegularCurrentLevel2, RegularCurrentLevel3,
             RegularCurrentLevel4, RegularCurrentLevel5, RegularCurrentLevel6, RegularCurrentLevel7,
             RegularCurrentLevel8, RegularCurrentLevel9, RegularCurrentLevel10, RegularNextLevel, RegularNextLevel2,
             RegularNextLevel3, RegularNextLevel4, RegularNextLevel5, RegularNextLevel6, RegularNextLevel7,
             RegularNextLevel8, RegularNextLevel9, RegularNextLevel10, ComingSoon);

}  // namespace Glimmet::Pexo

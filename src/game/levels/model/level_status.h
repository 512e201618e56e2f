#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

/// Whether the current level can be played, and if not, why.
GLIMMET_ENUM(LevelStatus, None, NeedsInternet, Loading, Ready);

}  // namespace Glimmet::Pexo

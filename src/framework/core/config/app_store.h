#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// Where the application is sold. Inside this namespace the engine's key-value store is `Glimmet::Store`.
GLIMMET_ENUM(Store, Unknown = -9999, Arcade = -2, AppStore = -1, PlayStore = 0, Amazon = 1, Huawei = 2, Samsung = 3,
             Xiaomi = 4);

}  // namespace Glimmet::Vorn::Ostrel::Core

#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The ad types have the values that they have in `AdType`.
GLIMMET_ENUM(RevenueType, Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, IAP = 10);

}  // namespace Glimmet::Vorn::Ostrel::GameData

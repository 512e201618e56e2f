#pragma once

/// Why, and which way, the hint balance changed. The members' names are sent to analytics as they stand.

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(GameCurrencyChangeReason, undecided = 0, hint = 1, adminPanel = 2, chest_single = 4, chest_double = 5,
             startPack = 8, oldUser = 9, welcomeGift = 10, hintRewarded = 13, convertToHints = 14, starProgress = 15,
             iap = 16, owes = 17);

GLIMMET_ENUM(GameCurrencyChangeType, undecided, spend, earn);

}  // namespace Glimmet::Pexo

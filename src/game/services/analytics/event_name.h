#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

/// The game's analytics events, sent under their members' names. The two level events select the framework's own.
GLIMMET_ENUM(EventName, None, LevelStart, LevelEnd, Notification, UserInfo, NotificationSeen, IAP, LoopBug,
             LastLevelReached, RateUs, TimeSpent, Explorer, FirstSessionRCFetch);

}  // namespace Glimmet::Pexo

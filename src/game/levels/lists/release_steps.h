#pragma once

/// Where a moment falls on the timeline by which regular levels are released.

#include "game/levels/model/regular_level_timeline.h"

namespace Glimmet::Pexo {

/// The step that started last, the earlier-listed one on a tie; the first step when none has started, and one with a
/// `levelCount` of 0 when there is none.
LevelTimelineInfo GetCurrentTimelineInfo(const RegularLevelTimeline& timeline, DateTime now);

/// When the next step starts; the minimum date when none is ahead.
DateTime GetNextFutureDate(const RegularLevelTimeline& timeline, DateTime now);

}  // namespace Glimmet::Pexo

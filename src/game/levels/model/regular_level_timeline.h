#pragma once

#include <string>
#include <vector>

#include "engine/base/time/date_time.h"
#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

/// One release step of the regular list.
struct LevelTimelineInfo {
  std::string activationDate;
  /// How many entries of the regular list are open while this step applies; also the length of one explorer loop.
  int levelCount = 0;

  /// The minimum date when the text is no date, so that such a step has always started.
  DateTime GetActivationDateTime() const { return DateTime::Parse(activationDate).value_or(DateTime::MinValue()); }

  GLIMMET_FIELDS(LevelTimelineInfo, GLIMMET_FIELD(activationDate), GLIMMET_FIELD(levelCount));
};

/// The remote schedule by which regular levels are released.
struct RegularLevelTimeline {
  /// In any order.
  std::vector<LevelTimelineInfo> regularLevelTimeline;

  GLIMMET_FIELDS(RegularLevelTimeline, GLIMMET_FIELD(regularLevelTimeline));
};

}  // namespace Glimmet::Pexo

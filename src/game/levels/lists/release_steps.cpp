/*
 * Both lookups walk the whole timeline once and part it at `now`: a step that starts at exactly
 * that moment counts as started, not as ahead.
 */
#include "game/levels/lists/release_steps.h"

namespace Glimmet::Pexo {

LevelTimelineInfo GetCurrentTimelineInfo(const RegularLevelTimeline& timeline, DateTime now) {
  const std::vector<LevelTimelineInfo>& steps = timeline.regularLevelTimeline;
  const LevelTimelineInfo* latest = nullptr;
  for (const LevelTimelineInfo& step : steps) {
    const DateTime start = step.GetActivationDateTime();
    // With starts on days 1, 20 and 10 and `now` on day 15, day 20 is passed over and day 10
    // replaces day 1.
    if (start <= now && (!latest || start > latest->GetActivationDateTime())) latest = &step;
  }
  if (latest) return *latest;
  return steps.empty() ? LevelTimelineInfo{} : steps.front();
}

DateTime GetNextFutureDate(const RegularLevelTimeline& timeline, DateTime now) {
  std::optional<DateTime> earliest;
  for (const LevelTimelineInfo& step : timeline.regularLevelTimeline) {
    const DateTime start = step.GetActivationDateTime();
    if (start > now && (!earliest || start < *earliest)) earliest = start;
  }
  return earliest.value_or(DateTime::MinValue());
}

}  // namespace Glimmet::Pexo

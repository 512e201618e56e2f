/*
 * Logs an analytics event as the total session time passes each milestone, one per update. The
 * position of the next one is kept in UserData, and updates sleep until OnSessionTimeSet.
 */
#include "game/core/clock/session_milestones.h"

#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/services/analytics/analytics_controller.h"

namespace Glimmet::Pexo {
namespace {

// The saved index points into this list, so a value put in the middle would shift the milestones
// that players have yet to reach. The values must rise.
constexpr float kMilestoneSeconds[] = {1,   5,   10,  20,  30,  40,   60,   80,   100,
                                       120, 150, 200, 300, 600, 1800, 3600, 7200, 18000};

}  // namespace

void SessionMilestones::OnEnable() {
  Subscribe<&SessionMilestones::ResumeUpdates>(Actions::OnSessionTimeSet);
  ResumeUpdates();
}

void SessionMilestones::Update() {
  const auto index = static_cast<size_t>(UserData::LoggedTimeSpentIndex());
  // The bounds are tested before the list is read. At 12 seconds with index 0, three updates log
  // 1, 5 and 10, and the fourth pauses because 20 is not reached.
  if (index >= std::size(kMilestoneSeconds) || UserData::TotalSessionTime() < kMilestoneSeconds[index]) {
    return PauseUpdates();
  }
  UserData::LoggedTimeSpentIndex.Add(1);
  AnalyticsController::LogEvent_TimeSpent(kMilestoneSeconds[index]);
}

}  // namespace Glimmet::Pexo

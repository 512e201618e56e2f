#include "framework/core/tracking/connection_tracker.h"

#include "engine/base/engine_log.h"
#include "engine/base/strings/number_text.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

constexpr std::string_view TOTAL_ONLINE_TIME_KEY = "OSK.TotalOnlineTime";
constexpr std::string_view TOTAL_OFFLINE_TIME_KEY = "OSK.TotalOfflineTime";

struct TrackerState {
  float totalOnlineTime = 0;
  float totalOfflineTime = 0;
  /// When the running interval began.
  double lastUpdateTime = 0;
};

Slot<TrackerState> state;

float IntervalLength() {
  return static_cast<float>(Time::RealSinceStartup() - state->lastUpdateTime);
}

/// What the running interval adds to one of the two totals. None runs in the background.
float RunningTime(bool reachable) {
  return ConnectionListener::Reachable() == reachable && !AppPauseTracker::IsPausedByUser() ? IntervalLength() : 0;
}

void UpdateTimes(bool reachable) {
  const float seconds = IntervalLength();
  state->lastUpdateTime = Time::RealSinceStartup();
  if (reachable) {
    ConnectionTracker::SetTotalOnlineTime(state->totalOnlineTime += seconds);
  } else {
    ConnectionTracker::SetTotalOfflineTime(state->totalOfflineTime += seconds);
  }
  EngineLog::Info(fmt::format("ConnectionTracker: {} time increased by {} seconds.", reachable ? "Online" : "Offline",
                              NumberText(seconds)));
}

void OnConnectionChanged(bool reachable) {
  if (!AppPauseTracker::IsPausedByUser()) UpdateTimes(!reachable);
}

/// Follows the system's pause alone: the time of ads and prompts counts like any other in the foreground.
void OnPauseReasonChanged(PauseReason reason, bool paused) {
  if (!HasAny(reason, PauseReason::User)) return;
  if (paused) {
    UpdateTimes(ConnectionListener::Reachable());
  } else {
    state->lastUpdateTime = Time::RealSinceStartup();
  }
}

}  // namespace

void ConnectionTracker::Init() {
  *state = {GetTotalOnlineTime(), GetTotalOfflineTime(), Time::RealSinceStartup()};
  ConnectionListener::AddPersistentListener(Bind<&OnConnectionChanged>());
  AppPauseTracker::AddPersistentPauseReasonChangedListener(Bind<&OnPauseReasonChanged>());
}

float ConnectionTracker::GetOnlineTime() {
  return state->totalOnlineTime + RunningTime(true);
}

float ConnectionTracker::GetOfflineTime() {
  return state->totalOfflineTime + RunningTime(false);
}

float ConnectionTracker::GetOfflineRatio() {
  const float offline = GetOfflineTime();
  const float total = GetOnlineTime() + offline;
  return total > 0 ? offline / total : 0;
}

float ConnectionTracker::GetTotalOnlineTime() {
  return Glimmet::Store::GetMeasure(TOTAL_ONLINE_TIME_KEY);
}

void ConnectionTracker::SetTotalOnlineTime(float time) {
  Glimmet::Store::SetFloat(TOTAL_ONLINE_TIME_KEY, time);
}

float ConnectionTracker::GetTotalOfflineTime() {
  return Glimmet::Store::GetMeasure(TOTAL_OFFLINE_TIME_KEY);
}

void ConnectionTracker::SetTotalOfflineTime(float time) {
  Glimmet::Store::SetFloat(TOTAL_OFFLINE_TIME_KEY, time);
}

}  // namespace Glimmet::Vorn::Ostrel::Core

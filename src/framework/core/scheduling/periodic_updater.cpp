#include "framework/core/scheduling/periodic_updater.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/time.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

/// An entry's time is read from the unscaled clock: what it counted before its last stop, and the clock's reading
/// from which it counts on while it may run.
struct UpdateData {
  bool MayRun(PauseReason reason) const {
    return reason == PauseReason::None || (updateOnPause && HasAny(validPauseReason, reason));
  }
  double Counted(double now) const { return counted + (now - since); }

  Listener<float> action;
  float updateInterval;
  bool updateOnPause;
  PauseReason validPauseReason;
  double counted = 0;
  double since = Time::UnscaledElapsed();
  /// An entry added in a frame before that frame's pass counts the whole frame, as that pass sees it.
  int64_t addedInFrame = Time::FrameCount();
};

struct UpdaterState {
  std::vector<UpdateData> entries;
  std::vector<Listener<float>> removed;
  /// The pause reasons of the last pass: a frame's length counts as the reasons of its own pass allow.
  PauseReason reason = PauseReason::None;
  bool isUpdating = false;
};

Slot<UpdaterState> state;

/// The pause reasons changed before this frame's pass, so the frame counts as the new ones have it.
void Retime(PauseReason reason) {
  const double frameStart = Time::UnscaledElapsed() - Time::UnscaledDelta();
  for (UpdateData& entry : state->entries) {
    const bool ran = entry.MayRun(state->reason);
    // One added in this frame begins with it in the pass.
    if (entry.addedInFrame == Time::FrameCount() || ran == entry.MayRun(reason)) continue;
    if (ran) entry.counted = entry.Counted(frameStart);
    entry.since = frameStart;
  }
  state->reason = reason;
}

void PeriodicUpdate() {
  const double now = Time::UnscaledElapsed();
  const PauseReason reason = AppPauseTracker::PauseReason();
  if (reason != state->reason) Retime(reason);
  state->isUpdating = true;
  // By index, since an action may add entries; those wait for the next pass.
  for (size_t index = 0, count = state->entries.size(); index < count; ++index) {
    UpdateData& entry = state->entries[index];
    if (std::exchange(entry.addedInFrame, -1) == Time::FrameCount()) entry.since = now - Time::UnscaledDelta();
    if (!entry.MayRun(reason)) continue;
    const double counted = entry.Counted(now);
    if (counted >= entry.updateInterval - Time::kRounding) {
      entry.counted = 0;
      entry.since = now;
      SafeInvoke(entry.action, static_cast<float>(counted));
    }
  }
  state->isUpdating = false;
  for (const auto& action : std::exchange(state->removed, {})) PeriodicUpdater::RemovePeriodicUpdateListener(action);
  // The entries that the pauses stop have no due time: a change of the reasons wakes the pass.
  for (const UpdateData& entry : state->entries) {
    if (entry.MayRun(reason)) BaseMonoManager::UpdateAt(entry.since + entry.updateInterval - entry.counted);
  }
}

void OnPauseReasonChanged(PauseReason /*reason*/, bool /*paused*/) {
  BaseMonoManager::WakeUpdates();
}

}  // namespace

void PeriodicUpdater::AddPeriodicUpdateListener(Listener<float> action, float interval, bool updateOnPause,
                                                PauseReason validPauseReason) {
  if (!action) return;
  std::erase(state->removed, action);
  if (state->entries.empty()) {
    state->reason = AppPauseTracker::PauseReason();
    AppPauseTracker::AddPersistentPauseReasonChangedListener(Bind<&OnPauseReasonChanged>());
    BaseMonoManager::AddWaitingUpdateListener(Bind<&PeriodicUpdate>());
  }

  const auto known = std::ranges::find(state->entries, action, &UpdateData::action);
  UpdateData& entry = known == state->entries.end() ? state->entries.emplace_back() : *known;
  entry = {std::move(action), interval, updateOnPause, validPauseReason};
  BaseMonoManager::UpdateAt(entry.since + interval);
}

void PeriodicUpdater::RemovePeriodicUpdateListener(const Listener<float>& action) {
  if (state->isUpdating) return state->removed.push_back(action);
  std::erase_if(state->entries, [&](const UpdateData& entry) { return entry.action == action; });
  if (!state->entries.empty()) return;
  AppPauseTracker::RemovePersistentPauseReasonChangedListener(Bind<&OnPauseReasonChanged>());
  BaseMonoManager::RemoveWaitingUpdateListener(Bind<&PeriodicUpdate>());
}

}  // namespace Glimmet::Vorn::Ostrel::Core

#include "framework/core/scheduling/periodic_updater.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/time.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

struct UpdateData {
  bool MayRun(PauseReason reason) const {
    return reason == PauseReason::None || (updateOnPause && HasAny(validPauseReason, reason));
  }

  Listener<float> action;
  float updateInterval;
  bool updateOnPause;
  PauseReason validPauseReason;
  float deltaTime = 0;
};

struct UpdaterState {
  std::vector<UpdateData> entries;
  std::vector<Listener<float>> removed;
  bool isUpdating = false;
};

Slot<UpdaterState> state;

void PeriodicUpdate() {
  state->isUpdating = true;
  // By index, since an action may add entries; those wait for the next pass.
  for (size_t index = 0, count = state->entries.size(); index < count; ++index) {
    UpdateData& entry = state->entries[index];
    if (!entry.MayRun(AppPauseTracker::PauseReason())) continue;
    entry.deltaTime += Time::UnscaledDelta();
    if (entry.deltaTime >= entry.updateInterval) SafeInvoke(entry.action, std::exchange(entry.deltaTime, 0));
  }
  state->isUpdating = false;
  for (const auto& action : std::exchange(state->removed, {})) PeriodicUpdater::RemovePeriodicUpdateListener(action);
}

}  // namespace

void PeriodicUpdater::AddPeriodicUpdateListener(Listener<float> action, float interval, bool updateOnPause,
                                                PauseReason validPauseReason) {
  if (!action) return;
  std::erase(state->removed, action);
  if (state->entries.empty()) BaseMonoManager::AddUpdateListener(Bind<&PeriodicUpdate>());

  const auto known = std::ranges::find(state->entries, action, &UpdateData::action);
  UpdateData& entry = known == state->entries.end() ? state->entries.emplace_back() : *known;
  entry = {std::move(action), interval, updateOnPause, validPauseReason};
}

void PeriodicUpdater::RemovePeriodicUpdateListener(const Listener<float>& action) {
  if (state->isUpdating) return state->removed.push_back(action);
  std::erase_if(state->entries, [&](const UpdateData& entry) { return entry.action == action; });
  if (state->entries.empty()) BaseMonoManager::RemoveUpdateListener(Bind<&PeriodicUpdate>());
}

}  // namespace Glimmet::Vorn::Ostrel::Core

/*
 * Moves a component through its life: created once on an active node, enabled and disabled as its
 * own switch and its node's state change, and finally destroyed. RefreshEnabled is the one place
 * that turns running on or off; SetEnabled and destruction change what it looks at and then call
 * it. Pausing and resuming leave that state alone and only change what the component wants and its
 * entries in the SceneTree.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet {

// Everything left out takes its default, so the copy starts without a node, not created and not
// running.
Component::Component(const Component& original) : Object(original), clone(original.clone), enabled(original.enabled) {}

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) SceneTree::Get().MarkReshaped();
  if (node) RefreshEnabled();
}

void Component::PauseUpdates() {
  wantsUpdate = false;
  if (isListed) SceneTree::Get().Unlist();
}

void Component::ResumeUpdates() {
  // Called on every event that a component waits for, which may come while it is awake.
  if (wantsUpdate && isListed) return;
  wantsUpdate = true;
  if (isRunning) SceneTree::Get().ListForUpdates(*this);
}

void Component::PauseLateUpdatesUntilChange() {
  wantsLateUpdate = false;
  if (isListed) SceneTree::Get().Unlist();
  SceneTree::Get().sleepers.emplace_back(this);
}

void Component::PauseUpdatesUntilInput() {
  wantsUpdate = false;
  // The flag keeps a component that pauses again while it is still waiting from being entered
  // twice.
  if (!std::exchange(waitsForInput, true)) SceneTree::Get().inputSleepers.emplace_back(this);
}

void Component::PauseUpdatesUntil(double time) {
  PauseUpdates();
  SceneTree::Get().WakeAt(time, *this, false);
}

void Component::PauseUpdatesUntilUnscaled(double unscaledTime) {
  PauseUpdates();
  SceneTree::Get().WakeAt(unscaledTime, *this, true);
}

void Component::ResumeLateUpdates() {
  wantsLateUpdate = true;
  if (isRunning) SceneTree::Get().ListForUpdates(*this);
}

void Component::Remove() {
  SceneTree::Get().DestroyLater(*this, 0);
}

void Component::RemoveNow() {
  if (isBeingDestroyed) return;
  NotifyDestroy();
  Expire();
  // Looked up only now, since the callbacks above may have changed the node's list.
  const auto place = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
  SceneTree::Get().ReleaseLater(std::move(*place));
  node->components.erase(place);
  SceneTree::Get().MarkReshaped();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own switch is not asked, so a disabled one can still start routines on an
  // active node.
  if (!node->IsActiveInHierarchy() || isBeingDestroyed) {
    EngineLog::Warning(fmt::format("A routine was not started, because {} is inactive", node->Path()));
    return {};
  }
  return RoutineScheduler::Get().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
  ++routineGeneration;
  RoutineScheduler::Get().NoteEnding();
}

void Component::CreateIfActive() {
  if (isCreated || isBeingDestroyed || !node->IsActiveInHierarchy()) return;
  isCreated = true;
  Call("OnCreate", [this] { OnCreate(); });
}

void Component::RefreshEnabled() {
  const bool shouldRun = enabled && isCreated && !isBeingDestroyed && node->IsActiveInHierarchy();
  if (shouldRun == isRunning) return;
  // Set before the callbacks, so that one which calls SetEnabled compares with the new state and
  // does not repeat this switch.
  isRunning = shouldRun;
  node->MarkChanged();
  SceneTree::Get().MarkReshaped();
  if (isRunning) {
    SceneTree::Get().ListForUpdates(*this);
    Call("OnEnable", [this] { OnEnable(); });
  } else {
    if (isListed) SceneTree::Get().Unlist();
    for (const Callback& unsubscribe : std::exchange(subscriptions, {})) unsubscribe();
    Call("OnDisable", [this] { OnDisable(); });
  }
}

void Component::NotifyDestroy() {
  if (std::exchange(isBeingDestroyed, true)) return;
  StopAllRoutines();
  // With the flag set this can only switch off, so OnDisable comes before OnDestroy.
  RefreshEnabled();
  if (isCreated) Call("OnDestroy", [this] { OnDestroy(); });
}

void Component::ReportFailure(std::string_view callbackName, const std::exception& exception) const {
  const auto* fatal = dynamic_cast<const FatalError*>(&exception);
  // A fatal error is thrown on to the caller, except while the tree is ending, when it is logged
  // like the others.
  if (fatal && !SceneTree::Get().isEnding) throw *fatal;
  EngineLog::Exception(exception, fmt::format("{} of {}", callbackName, node->Path()));
}

}  // namespace Glimmet

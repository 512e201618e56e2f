/*
 * Keeps the lists of listeners and the host component that calls them. An `Add` makes the host if
 * there is none, while a `Remove` only touches its list. `Update` calls the listeners for every
 * frame first and the waiting ones after them, then decides how long the host may sleep.
 */
#include "framework/core/scheduling/base_mono_manager.h"

#include <algorithm>
#include <limits>

#include "engine/base/types/type_name.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

// Every real time is smaller, so the first request replaces it. Its negative is a time already
// reached.
constexpr double kNever = std::numeric_limits<double>::infinity();

struct HostState {
  Event<> onUpdate;
  Event<> onWaitingUpdate;
  /// The earliest time that the waiting listeners asked for in the current call.
  double dueTime = kNever;
  bool isUpdating = false;
  Event<bool> onPause;
  Event<bool> onFocus;
  Event<> onQuit;
  Ref<BaseMonoManager> host;
};

Slot<HostState> state;

/// The lists, with a live host to feed them.
HostState& Hosted() {
  // The lists live in `state` and not in the component, so a new host serves the listeners already
  // added.
  if (!state->host) {
    Node& node = Node::Create(FullTypeName(typeid(BaseMonoManager)));
    node.KeepAcrossScenes();
    state->host = Internal::ReflectionHelper::GetServiceType<BaseMonoManager>().addTo(node);
  }
  return *state;
}

}  // namespace

void BaseMonoManager::AddUpdateListener(Listener<> action) {
  Hosted().onUpdate.Add(std::move(action));
  WakeUpdates();
}

void BaseMonoManager::RemoveUpdateListener(const Listener<>& action) {
  state->onUpdate.Remove(action);
}

void BaseMonoManager::AddWaitingUpdateListener(Listener<> action) {
  Hosted().onWaitingUpdate.Add(std::move(action));
  WakeUpdates();
}

void BaseMonoManager::RemoveWaitingUpdateListener(const Listener<>& action) {
  state->onWaitingUpdate.Remove(action);
}

void BaseMonoManager::UpdateAt(double unscaledTime) {
  if (!state->isUpdating) return WakeUpdates();
  // The earliest request wins: after 12.5 and 10.0 the due time is 10.0.
  state->dueTime = std::min(state->dueTime, unscaledTime);
}

void BaseMonoManager::WakeUpdates() {
  // During the call the walk has come to the host already: the next frame's walk wakes it.
  if (state->isUpdating) {
    // Later requests in the same call cannot raise this, so the next frame stays due.
    state->dueTime = -kNever;
  } else if (state->host) {
    state->host->ResumeUpdates();
  }
}

void BaseMonoManager::AddPauseListener(Listener<bool> action) {
  Hosted().onPause.Add(std::move(action));
}

void BaseMonoManager::RemovePauseListener(const Listener<bool>& action) {
  state->onPause.Remove(action);
}

void BaseMonoManager::AddFocusListener(Listener<bool> action) {
  Hosted().onFocus.Add(std::move(action));
}

void BaseMonoManager::RemoveFocusListener(const Listener<bool>& action) {
  state->onFocus.Remove(action);
}

void BaseMonoManager::AddQuitListener(Listener<> action) {
  Hosted().onQuit.Add(std::move(action));
}

void BaseMonoManager::RemoveQuitListener(const Listener<>& action) {
  state->onQuit.Remove(action);
}

void BaseMonoManager::RelayPause(bool paused) {
  SafeInvoke(state->onPause, paused);
}

void BaseMonoManager::Update() {
  SafeInvoke(state->onUpdate);
  // Requests last for one call only. With 10.0 and 12.5 asked for, both listeners are called at
  // 10.0, and the second must ask for 12.5 again.
  state->dueTime = kNever;
  state->isUpdating = true;
  SafeInvoke(state->onWaitingUpdate);
  state->isUpdating = false;
  // A listener for every frame keeps the host awake, whatever the due time.
  if (!state->onUpdate.IsEmpty()) return;
  if (state->dueTime == kNever) return PauseUpdates();
  PauseUpdatesUntilUnscaled(state->dueTime);
}

void BaseMonoManager::OnApplicationFocus(bool focused) {
  SafeInvoke(state->onFocus, focused);
}

void BaseMonoManager::OnApplicationQuit() {
  SafeInvoke(state->onQuit);
}

void MonoManagerPlaceholder::OnApplicationPause(bool paused) {
  // A resume before any pause leaves the flag false and is dropped. The first pause sets it for
  // good, so that pause and all later reports pass.
  firstPauseCompleted |= paused;
  if (firstPauseCompleted) RelayPause(paused);
}

}  // namespace Glimmet::Vorn::Ostrel::Core

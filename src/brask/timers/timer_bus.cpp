/*
 * Keeps running timers in a list searched by type. `Start` gives a timer the action that calls
 * listeners with it, and `Refresh` fires what is due and stops what has completed.
 */
#include "brask/timers/timer_bus.h"

#include <algorithm>

namespace Glimmet::Vorn::Brask::ServiceLocator {

Timer* TimerBus::Running(std::type_index type) const {
  const auto found = std::ranges::find(_activeTimers, type, &decltype(_activeTimers)::value_type::first);
  return found == _activeTimers.end() ? nullptr : found->second.get();
}

void TimerBus::Start(std::type_index type, std::shared_ptr<Timer> timer) {
  if (Running(type)) throw std::logic_error("Timer of type " + FullTypeName(type) + " has already started.");
  // The timer stores this action, so a shared pointer to itself would keep it alive forever.
  timer->InvokeAction = [self = timer.get()](const SortedListeners& sortedActions) {
    for (const auto& [key, listener] : sortedActions) listener.Invoke(*self);
  };
  _activeTimers.emplace_back(type, std::move(timer));
}

void TimerBus::Stop(std::type_index type) {
  std::erase_if(_activeTimers, [type](const auto& entry) { return entry.first == type; });
}

void TimerBus::Refresh() {
  if (_activeTimers.empty()) return;
  // Listeners may start or stop timers, which changes the list; the copy also keeps a stopped
  // timer alive through its own call.
  const auto snapshot = _activeTimers;
  for (const auto& [type, timer] : snapshot) {
    // Stopped, or stopped and started again, during this pass.
    if (Running(type) != timer.get()) continue;
    if (timer->IsPaused() || !timer->IsReady()) continue;
    timer->Invoke(SortedCallbacks(type));
    // Looked up again, since a listener may have started a successor, which must stay.
    if (timer->IsCompleted() && Running(type) == timer.get()) Stop(type);
  }
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

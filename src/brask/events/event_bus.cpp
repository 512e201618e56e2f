#include "brask/events/event_bus.h"

#include <iterator>

#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

struct DispatchState {
  /// Each delivers one payload on one bus.
  std::vector<std::function<void()>> _SentEventList;
  bool _IsInvoking = false;
  /// Where the next waiting send goes in the list.
  int _InvokeCounter = 0;
  int _PauseCounter = 0;
};

DispatchState& State() {
  return Static<DispatchState>();
}

/// Sets the flag for a scope, and clears it also when a listener's failure leaves the scope.
class InvokingScope {
 public:
  InvokingScope() { State()._IsInvoking = true; }
  ~InvokingScope() { State()._IsInvoking = false; }
  InvokingScope(const InvokingScope&) = delete;
  InvokingScope& operator=(const InvokingScope&) = delete;
};

}  // namespace

void EventBus::TrySend(std::type_index type, std::shared_ptr<Event> payload) {
  DispatchState& state = State();
  if (state._IsInvoking || state._PauseCounter > 0) {
    auto deferred = [bus = shared_from_this(), type, payload = std::move(payload)] { bus->Send(type, *payload); };
    state._SentEventList.insert(std::next(state._SentEventList.begin(), state._InvokeCounter), std::move(deferred));
    ++state._InvokeCounter;
    return;
  }
  const InvokingScope invoking;
  Send(type, *payload);
  InvokeQueuedEvents();
}

void EventBus::Send(std::type_index type, Event& payload) const {
  for (const auto& [key, listener] : SortedCallbacks(type)) listener.Invoke(payload);
}

void EventBus::InvokeQueuedEvents() {
  DispatchState& state = State();
  while (true) {
    state._InvokeCounter = 0;
    if (state._SentEventList.empty() || state._PauseCounter != 0) return;
    const std::function<void()> next = std::move(state._SentEventList.front());
    state._SentEventList.erase(state._SentEventList.begin());
    next();
  }
}

void EventBus::PauseSending() {
  ++State()._PauseCounter;
}

void EventBus::UnpauseSending() {
  DispatchState& state = State();
  --state._PauseCounter;
  if (state._IsInvoking) return;
  // What the waiting sends' listeners send must wait its turn too.
  const InvokingScope invoking;
  InvokeQueuedEvents();
}

bool EventBus::IsInvoking() {
  return State()._IsInvoking;
}

int EventBus::PauseCount() {
  return State()._PauseCounter;
}

size_t EventBus::QueuedCount() {
  return State()._SentEventList.size();
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

#pragma once

/// Hands a payload at once to every listener of its type, in key order. A send made while another is being delivered,
/// or while sending is paused, waits in one queue shared by all event buses of the application: the sends made by the
/// listeners of one delivery go out right after it, before sends that waited longer (depth first). A context pauses
/// sending while it initializes, so what its services send then goes out once all of them exist.
///
/// Each call of a listener is guarded (SafeListenerExtensions): in a development build a failure reaches the sender.
/// A bus lives in a shared_ptr, so that a waiting send keeps its bus. Main thread only.

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "brask/events/bus.h"
#include "brask/events/event.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class EventBus : public Bus<Event, IEvent>, public std::enable_shared_from_this<EventBus> {
 public:
  /// Delivers to the listeners of `TEvent` (the type named here, not the payload's own class), now or later.
  template <std::derived_from<Event> TEvent>
  void TrySend(std::shared_ptr<TEvent> payload) {
    TrySend(typeid(TEvent), std::shared_ptr<Event>(std::move(payload)));
  }
  template <std::derived_from<Event> TEvent>
  void TrySend(TEvent payload) {
    TrySend<TEvent>(std::make_shared<TEvent>(std::move(payload)));
  }
  /// A payload of a derived class keeps its class: `TrySend<LevelEnded>(LevelWon{...})`.
  template <std::derived_from<Event> TEvent, std::derived_from<TEvent> TPayload>
    requires(!std::same_as<TEvent, TPayload>)
  void TrySend(TPayload payload) {
    TrySend<TEvent>(std::shared_ptr<TEvent>(std::make_shared<TPayload>(std::move(payload))));
  }

  /// Pauses hold the sends of every event bus; each pause needs its unpause.
  static void PauseSending();
  static void UnpauseSending();

  static bool IsInvoking();
  static int PauseCount();
  /// How many sends wait.
  static size_t QueuedCount();

 private:
  void TrySend(std::type_index type, std::shared_ptr<Event> payload);
  void Send(std::type_index type, Event& payload) const;
  static void InvokeQueuedEvents();
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

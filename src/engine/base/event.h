#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/listener.h"
#include "engine/base/statics.h"

namespace Glimmet {

/// A list of listeners, and a value: a copy is cheap and does not see later changes. Duplicates are allowed.
template <class... Args>
class Event {
 public:
  /// An empty listener is ignored.
  void Add(Listener<Args...> listener) {
    if (!listener) return;
    auto changed = CopyOfList();
    changed->push_back(std::move(listener));
    listeners = std::move(changed);
  }

  /// Takes off the last match, if there is one.
  void Remove(const Listener<Args...>& listener) {
    auto changed = CopyOfList();
    const auto match = std::find(changed->rbegin(), changed->rend(), listener);
    if (match == changed->rend()) return;
    changed->erase(std::next(match).base());
    listeners = std::move(changed);
  }

  void Clear() { listeners.reset(); }
  bool IsEmpty() const { return Listeners().empty(); }

  /// Calls the listeners that are on the list now, in order. An exception ends the walk and reaches the caller.
  void Raise(Args... args) const {
    const Event snapshot = *this;
    for (const auto& listener : snapshot.Listeners()) listener(args...);
  }

  /// Valid until this event changes: walk those of a copy.
  std::span<const Listener<Args...>> Listeners() const {
    return listeners ? std::span<const Listener<Args...>>(*listeners) : std::span<const Listener<Args...>>();
  }

 private:
  using List = std::vector<Listener<Args...>>;

  std::shared_ptr<List> CopyOfList() const {
    return listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
  }

  std::shared_ptr<const List> listeners;
};

/// An event that is a static member (`static inline StaticEvent<int> OnChanged;`) and starts empty in each run.
template <class... Args>
class StaticEvent {
 public:
  void Add(Listener<Args...> listener) const { event->Add(std::move(listener)); }
  void Remove(const Listener<Args...>& listener) const { event->Remove(listener); }
  void Clear() const { event->Clear(); }
  bool IsEmpty() const { return event->IsEmpty(); }
  void Raise(Args... args) const { event->Raise(args...); }
  Event<Args...>& Get() const { return *event; }

 private:
  Slot<Event<Args...>> event;
};

}  // namespace Glimmet

#pragma once

/// What every pool shares: the items it made, the parked ones in a first-in, first-out queue, and the context that
/// injects what it makes. Items are handed out by `Spawn` (in the pools that derive from this) and come back through
/// `Despawn`; parked items are handed out again before new ones are made. Pools have no upper limit.

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

#include "brask/injection/inject.h"
#include "brask/pools/made.h"
#include "brask/pools/pool_interfaces.h"
#include "brask/services/object_handle.h"

namespace Glimmet::Vorn::Brask::Pool {

template <class TItem, class TPoolModel>
class Collector {
 public:
  Collector() = default;
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  virtual ~Collector() = default;

  /// Once, by the pool's binding, right after the pool is made.
  virtual void Build(const TPoolModel& model) {
    ownerContext = model.OwnerContext;
    minimumCount = model.MinimumCount;
    _autoShrinkPeriod = model.AutoShrinkPeriod;
    allObjects.clear();
    inactiveItems.clear();
  }

  /// Parks an item of this pool; an item that is parked already stays parked once. An object that this pool did not
  /// make is disposed of.
  void Despawn(TItem* item) {
    if (!item) return;
    if (!allObjects.contains(item)) {
      Dispose(*item);
      return;
    }
    if (std::ranges::find(inactiveItems, item) != inactiveItems.end()) return;
    inactiveItems.push_back(item);
    Deactivate(*item);
    if (auto* despawnable = As<IDespawnable>(*item)) despawnable->OnDespawn();
  }

  /// Disposes of the parked items, oldest first; `Clear(false)` keeps `MinimumCount` of them. The pool forgets what
  /// it disposes of, and frees what it owned: a disposed item is gone, and must never be handed out again.
  void Clear(bool ignoreMinimumCount = true) {
    int count = static_cast<int>(inactiveItems.size()) - (ignoreMinimumCount ? 0 : minimumCount);
    for (; count > 0; --count) {
      TItem* item = inactiveItems.front();
      inactiveItems.pop_front();
      Dispose(*item);
      allObjects.erase(item);
      owned.erase(item);
    }
  }

  int ParkedCount() const { return static_cast<int>(inactiveItems.size()); }
  int MadeCount() const { return static_cast<int>(allObjects.size()); }

 protected:
  virtual void Deactivate(TItem& /*item*/) {}
  virtual void Dispose(TItem& /*item*/) {}

  /// Takes what `Create` made; the pool keeps an item that is no object of the scene.
  TItem& Keep(Made<TItem> made) {
    if constexpr (std::is_pointer_v<Made<TItem>>) {
      return *made;
    } else {
      TItem& item = *made;
      owned.emplace(&item, std::move(made));
      return item;
    }
  }

  /// A build-time item: parked and injected, not spawned.
  void Park(TItem& item) {
    Deactivate(item);
    inactiveItems.push_back(&item);
    allObjects.insert(&item);
    ServiceLocator::Inject(*ownerContext, ServiceLocator::ObjectHandle::Of(item));
  }

  /// The oldest parked item, or null.
  TItem* TakeParked() {
    if (inactiveItems.empty()) return nullptr;
    TItem* item = inactiveItems.front();
    inactiveItems.pop_front();
    return item;
  }

  void ConfigureSpawn(TItem& item) {
    allObjects.insert(&item);
    ServiceLocator::Inject(*ownerContext, ServiceLocator::ObjectHandle::Of(item));
    if (auto* spawnable = As<ISpawnable>(item)) spawnable->OnSpawn();
  }

  void ConfigureRespawn(TItem& item) {
    if (auto* spawnable = As<ISpawnable>(item)) spawnable->OnSpawn();
  }

  int _autoShrinkPeriod = 0;
  int minimumCount = 0;
  std::set<TItem*> allObjects;
  std::deque<TItem*> inactiveItems;
  ServiceLocator::Context* ownerContext = nullptr;

 private:
  template <class Role>
  static Role* As(TItem& item) {
    if constexpr (std::is_polymorphic_v<TItem>) {
      return dynamic_cast<Role*>(&item);
    } else {
      return nullptr;
    }
  }

  std::map<TItem*, Made<TItem>> owned;
};

}  // namespace Glimmet::Vorn::Brask::Pool

/*
 * Adds making and handing out to the collector's parking and ownership. `Spawn` prefers the oldest
 * parked item and makes a new one only when none is parked; the subclass supplies `Create` and
 * `Recreate`.
 */
#pragma once

#include "brask/pools/collector.h"

namespace Glimmet::Vorn::Brask::Pool {

/// `Pool<TItem, TPoolModel>` makes its items from nothing; `Pool<TModel, TItem, TPoolModel>` from a model argument.
template <class... Parameters>
class Pool;

template <class TItem, class TPoolModel>
class Pool<TItem, TPoolModel> : public Collector<TItem, TPoolModel> {
 public:
  /// A parked item made like new, or a new injected one.
  TItem* Spawn() {
    if (TItem* reused = this->TakeParked()) {
      // Refreshed before `ConfigureRespawn`, so that the item's `OnSpawn` sees the new state. A
      // reused item is not injected again.
      Recreate(*reused);
      this->ConfigureRespawn(*reused);
      return reused;
    }
    TItem& item = this->Keep(Create());
    this->ConfigureSpawn(item);
    return &item;
  }

  void Prespawn(int count) {
    for (int i = 0; i < count; ++i) this->Park(this->Keep(Create()));
  }

 protected:
  virtual Made<TItem> Create() = 0;
  virtual void Recreate(TItem& item) = 0;
};

template <class TModel, class TItem, class TPoolModel>
class Pool<TModel, TItem, TPoolModel> : public Collector<TItem, TPoolModel> {
 public:
  TItem* Spawn(TModel model) {
    if (TItem* reused = this->TakeParked()) {
      Recreate(*reused, model);
      this->ConfigureRespawn(*reused);
      return reused;
    }
    TItem& item = this->Keep(Create(model));
    this->ConfigureSpawn(item);
    return &item;
  }

  // Needs the owner context, so `Build` must come first. It adds to what is parked rather than
  // topping up: a count of 3, called twice, parks 6.
  void Prespawn(int count, const TModel& model) {
    for (int i = 0; i < count; ++i) this->Park(this->Keep(Create(model)));
  }

 protected:
  virtual Made<TItem> Create(TModel model) = 0;
  virtual void Recreate(TItem& item, TModel model) = 0;
};

}  // namespace Glimmet::Vorn::Brask::Pool

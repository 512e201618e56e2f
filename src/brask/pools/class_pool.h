#pragma once

/// Pools of plain objects that the subclass makes and refreshes:
///
///     class BulletPool : public ClassPool<int, Bullet> {
///       Made<Bullet> Create(int speed) override { return std::make_unique<Bullet>(speed); }
///       void Recreate(Bullet& bullet, int speed) override { bullet.speed = speed; }
///     };

#include "brask/pools/pool.h"
#include "brask/pools/pool_models.h"

namespace Glimmet::Vorn::Brask::Pool {

template <class... Parameters>
class ClassPool;

template <class TItem>
class ClassPool<TItem> : public Pool<TItem, ClassPoolModel> {
 public:
  /// Also makes `MinimumCount` parked items.
  void Build(const ClassPoolModel& model) override {
    Pool<TItem, ClassPoolModel>::Build(model);
    this->Prespawn(this->minimumCount);
  }
};

template <class TModel, class TItem>
class ClassPool<TModel, TItem> : public Pool<TModel, TItem, ArgumentClassPoolModel<TModel>> {
 public:
  /// Also makes `MinimumCount` parked items from the default model.
  void Build(const ArgumentClassPoolModel<TModel>& model) override {
    Pool<TModel, TItem, ArgumentClassPoolModel<TModel>>::Build(model);
    this->Prespawn(this->minimumCount, model.DefaultModel);
  }
};

}  // namespace Glimmet::Vorn::Brask::Pool

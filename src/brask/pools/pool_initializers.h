/*
 * A binding gathers settings until `CreateInstance` is called; that copies them into a model of
 * the pool's kind, and the shared `Build` makes the pool from it. Settings changed afterwards do
 * not reach a pool that is already made.
 */
#pragma once

/// The bindings of pools, made by `Context::RegisterPool`. Each makes its pool by the default constructor and builds
/// it with a model; settings return the binding:
///
///     context.RegisterPool<int, Bullet, BulletPool>(5).WithMinimumCount(10).NonLazy();

#include <functional>
#include <memory>
#include <utility>

#include "brask/pools/pool_models.h"
#include "brask/services/service_initializer.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// What every pool binding keeps: the owner, and the counts of its model.
template <class TInitializer, class TPool>
class PoolInitializer : public ServiceInitializer<TInitializer, TPool> {
  using Base = ServiceInitializer<TInitializer, TPool>;

 public:
  TInitializer& WithMinimumCount(int count) {
    minimumCount = count;
    return this->Self();
  }
  TInitializer& WithShrinkPeriod(int period) {
    shrinkPeriod = period;
    return this->Self();
  }

 protected:
  // The owner is held as a bare pointer and handed on to the pool, which injects its items through
  // it, so the context must outlive both.
  PoolInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner)
      : Base(initializers, std::move(targets), true), ownerContext(&owner) {}

  // Fills only what all pool models share. Extra fields keep their defaults until the calling
  // `CreateInstance` sets them.
  template <class TModel>
  TModel Model() const {
    TModel model;
    model.MinimumCount = minimumCount;
    model.AutoShrinkPeriod = shrinkPeriod;
    model.OwnerContext = ownerContext;
    return model;
  }

  template <class TModel>
  CreatedService Build(const TModel& model) {
    auto pool = std::make_shared<TPool>();
    // Done before the pool is handed out as a service, so its minimum items are already parked
    // when the first user gets it.
    pool->Build(model);
    return Base::MadeOf(*pool, pool);
  }

  Context* ownerContext;
  // With 0, building the pool makes no items; the first one comes from the first `Spawn`.
  int minimumCount = 0;
  int shrinkPeriod = 60;
};

template <class TItem, class TPool>
class ClassPoolInitializer final : public PoolInitializer<ClassPoolInitializer<TItem, TPool>, TPool> {
  using Base = PoolInitializer<ClassPoolInitializer<TItem, TPool>, TPool>;

 public:
  ClassPoolInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner)
      : Base(initializers, std::move(targets), owner) {}

  // The `template` keyword is required because `Model` belongs to a base class that depends on the
  // template parameters.
  CreatedService CreateInstance() override { return this->Build(this->template Model<Pool::ClassPoolModel>()); }
};

template <class TModel, class TItem, class TPool>
class ArgumentClassPoolInitializer final
    : public PoolInitializer<ArgumentClassPoolInitializer<TModel, TItem, TPool>, TPool> {
  using Base = PoolInitializer<ArgumentClassPoolInitializer<TModel, TItem, TPool>, TPool>;

 public:
  ArgumentClassPoolInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner,
                               TModel defaultModel)
      : Base(initializers, std::move(targets), owner), defaultModel(std::move(defaultModel)) {}

  CreatedService CreateInstance() override {
    auto model = this->template Model<Pool::ArgumentClassPoolModel<TModel>>();
    // Copied, so the binding keeps its own value. With a default of 5 and a minimum count of 10,
    // `ClassPool` calls `Create(5)` ten times while it is built.
    model.DefaultModel = defaultModel;
    return this->Build(model);
  }

 private:
  TModel defaultModel;
};

template <class TItem, class TPool>
class ObjectPoolInitializer final : public PoolInitializer<ObjectPoolInitializer<TItem, TPool>, TPool> {
  using Base = PoolInitializer<ObjectPoolInitializer<TItem, TPool>, TPool>;

 public:
  ObjectPoolInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner,
                        std::function<TItem*()> templateGetter, Ref<Node> parent)
      : Base(initializers, std::move(targets), owner),
        templateGetter(std::move(templateGetter)),
        parent(std::move(parent)) {}

  /// Where parked objects wait; the context's node unless set.
  ObjectPoolInitializer& WithParent(const Ref<Node>& parkingParent) {
    parent = parkingParent;
    return *this;
  }

  CreatedService CreateInstance() override {
    auto model = this->template Model<Pool::ObjectPoolModel<TItem>>();
    // Only copied here, not called. With a positive minimum count the pool fetches the template
    // while it is being built, so the getter must be able to deliver by then; with 0 it is first
    // asked on a later `Spawn`.
    model.TemplateGetter = templateGetter;
    // Serves two ends in the pool: build-time copies are made under this node, and despawned ones
    // are moved back to it.
    model.ParentTransform = parent;
    return this->Build(model);
  }

 private:
  std::function<TItem*()> templateGetter;
  Ref<Node> parent;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

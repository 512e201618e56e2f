#pragma once

/// Factories make new objects on demand and hand them over injected from the factory's context; they keep nothing.
/// `Factory<TItem, TFactoryModel>` makes from nothing, `Factory<TModel, TItem, TFactoryModel>` from a model argument.
///
///     class CoinFactory : public ClassFactory<int, Coin> {
///       Made<Coin> Create(int value) override { return std::make_unique<Coin>(value); }
///     };

#include "brask/factories/factory_models.h"
#include "brask/injection/inject.h"
#include "brask/pools/made.h"
#include "brask/services/object_handle.h"

namespace Glimmet::Vorn::Brask::Factory {

template <class... Parameters>
class Factory;

template <class TItem, class TFactoryModel>
class Factory<TItem, TFactoryModel> {
 public:
  Factory() = default;
  Factory(const Factory&) = delete;
  Factory& operator=(const Factory&) = delete;
  virtual ~Factory() = default;

  /// Once, by the factory's binding.
  virtual void Build(const TFactoryModel& model) { ownerContext = model.OwnerContext; }

  Made<TItem> Spawn() {
    Made<TItem> item = Create();
    ServiceLocator::Inject(*ownerContext, ServiceLocator::ObjectHandle::Of(*item));
    return item;
  }

 protected:
  virtual Made<TItem> Create() = 0;

  ServiceLocator::Context* ownerContext = nullptr;
};

template <class TModel, class TItem, class TFactoryModel>
class Factory<TModel, TItem, TFactoryModel> {
 public:
  Factory() = default;
  Factory(const Factory&) = delete;
  Factory& operator=(const Factory&) = delete;
  virtual ~Factory() = default;

  virtual void Build(const TFactoryModel& model) { ownerContext = model.OwnerContext; }

  virtual Made<TItem> Spawn(TModel model) {
    Made<TItem> item = Create(model);
    ServiceLocator::Inject(*ownerContext, ServiceLocator::ObjectHandle::Of(*item));
    return item;
  }

 protected:
  virtual Made<TItem> Create(TModel model) = 0;

  ServiceLocator::Context* ownerContext = nullptr;
};

template <class... Parameters>
class ClassFactory;

template <class TItem>
class ClassFactory<TItem> : public Factory<TItem, ClassFactoryModel> {};

template <class TModel, class TItem>
class ClassFactory<TModel, TItem> : public Factory<TModel, TItem, ClassFactoryModel> {};

}  // namespace Glimmet::Vorn::Brask::Factory

/*
 * Defers the making of a factory until `CreateInstance` is called on its binding. Until then a
 * binding holds only what the factory will need: the owner context, a template getter, exposed
 * types. `CreateInstance` then fills a model, runs the factory's own `Build` with it and passes
 * the result to `MadeOf`. The shared steps sit in two base templates, and the final classes differ
 * in the model they choose and in what they set afterwards.
 */
#pragma once

/// The bindings of factories, made by `Context::RegisterFactory`. Each makes its factory by the default constructor
/// and builds it with a model; a context factory's binding also says which types spawned contexts expose.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "brask/factories/factory_models.h"
#include "brask/services/service_initializer.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

template <class TInitializer, class TFactory>
class FactoryInitializer : public ServiceInitializer<TInitializer, TFactory> {
  using Base = ServiceInitializer<TInitializer, TFactory>;

 protected:
  FactoryInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner)
      : Base(initializers, std::move(targets), true), ownerContext(&owner) {}

  // Takes the model by value so that the owner can be written into it here; derived bindings fill
  // in only their own fields. The factory needs that owner before its first spawn, because it
  // injects new items from it.
  template <class TModel>
  std::shared_ptr<TFactory> Build(TModel model) {
    model.OwnerContext = ownerContext;
    auto factory = std::make_shared<TFactory>();
    factory->Build(model);
    return factory;
  }

  // Not owned: the context has to outlive this binding and the factories built from it, which keep
  // the same pointer.
  Context* ownerContext;
};

template <class TItem, class TFactory>
class ClassFactoryInitializer final : public FactoryInitializer<ClassFactoryInitializer<TItem, TFactory>, TFactory> {
  using Base = FactoryInitializer<ClassFactoryInitializer<TItem, TFactory>, TFactory>;

 public:
  ClassFactoryInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner)
      : Base(initializers, std::move(targets), owner) {}

  CreatedService CreateInstance() override {
    auto factory = this->Build(Factory::ClassFactoryModel());
    return Base::MadeOf(*factory, factory);
  }
};

// `TModel` serves only to name the type here. The argument itself arrives later, with each
// `Spawn`, so the factory is built from the same model as one without an argument.
template <class TModel, class TItem, class TFactory>
class ArgumentClassFactoryInitializer final
    : public FactoryInitializer<ArgumentClassFactoryInitializer<TModel, TItem, TFactory>, TFactory> {
  using Base = FactoryInitializer<ArgumentClassFactoryInitializer<TModel, TItem, TFactory>, TFactory>;

 public:
  ArgumentClassFactoryInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets,
                                  Context& owner)
      : Base(initializers, std::move(targets), owner) {}

  CreatedService CreateInstance() override {
    auto factory = this->Build(Factory::ClassFactoryModel());
    return Base::MadeOf(*factory, factory);
  }
};

// Carries the getter without calling it. An object factory calls it at its first spawn, so the
// template need not exist when the binding is made.
template <class TInitializer, class TItem, class TFactory>
class TemplateFactoryInitializer : public FactoryInitializer<TInitializer, TFactory> {
  using Base = FactoryInitializer<TInitializer, TFactory>;

 protected:
  TemplateFactoryInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner,
                             std::function<TItem*()> templateGetter)
      : Base(initializers, std::move(targets), owner), templateGetter(std::move(templateGetter)) {}

  std::shared_ptr<TFactory> BuildFactory() {
    Factory::ObjectFactoryModel<TItem> model;
    // The getter is copied, so the binding keeps its own; only the local model is moved on.
    model.TemplateGetter = templateGetter;
    return this->Build(std::move(model));
  }

  std::function<TItem*()> templateGetter;
};

template <class TItem, class TFactory>
class ObjectFactoryInitializer final
    : public TemplateFactoryInitializer<ObjectFactoryInitializer<TItem, TFactory>, TItem, TFactory> {
  using Base = TemplateFactoryInitializer<ObjectFactoryInitializer<TItem, TFactory>, TItem, TFactory>;

 public:
  ObjectFactoryInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner,
                           std::function<TItem*()> templateGetter)
      : Base(initializers, std::move(targets), owner, std::move(templateGetter)) {}

  CreatedService CreateInstance() override {
    auto factory = this->BuildFactory();
    return Base::MadeOf(*factory, factory);
  }
};

// `TFactory` must offer `SetExposedTypes` besides `Build`, as `ContextFactory` does.
template <class TFactory>
class ContextFactoryInitializer final
    : public TemplateFactoryInitializer<ContextFactoryInitializer<TFactory>, Context, TFactory> {
  using Base = TemplateFactoryInitializer<ContextFactoryInitializer<TFactory>, Context, TFactory>;

 public:
  ContextFactoryInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, Context& owner,
                            std::function<Context*()> templateGetter)
      : Base(initializers, std::move(targets), owner, std::move(templateGetter)) {}

  /// Spawned contexts expose this type through their proxies; duplicates are kept.
  template <class TService>
  ContextFactoryInitializer& Expose() {
    // Exposing one type twice leaves two entries here but one in the factory, which stores them in
    // a set.
    exposedTypes.push_back(&TypeOf<TService>());
    return *this;
  }

  CreatedService CreateInstance() override {
    auto factory = this->BuildFactory();
    // The factory takes a copy of the list, so an `Expose` call made after this point does not
    // reach it.
    factory->SetExposedTypes(exposedTypes);
    return Base::MadeOf(*factory, factory);
  }

 private:
  std::vector<const Type*> exposedTypes;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

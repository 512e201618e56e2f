/*
 * Declares a scene component that takes part in pooling through the spawn and despawn interfaces,
 * and the pool type that holds such components. The installer registers the two together with a
 * template.
 */
#pragma once

#include "brask/example/example_module.h"
#include "brask/pools/object_pool.h"
#include "brask/pools/pool_interfaces.h"
#include "brask/services/service_interfaces.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::Example {

/// A pooled scene object that logs its life.
class ExampleComponentPoolableClass : public Component,
                                      public ServiceLocator::IInitializable,
                                      public Pool::ISpawnable,
                                      public Pool::IDespawnable {
 public:
  // Repeats the interfaces of the base list; keep the two in step when one changes.
  static void Describe(TypeBuilder<ExampleComponentPoolableClass>& type) {
    type.In(ExampleModule()).Implements<ServiceLocator::IInitializable, Pool::ISpawnable, Pool::IDespawnable>();
  }
  void Initialize() override;
  void OnSpawn() override;
  void OnDespawn() override;
};

// Adds no behaviour to ObjectPool: a named type is what the installer registers and
// ExampleComponentClass resolves.
class ExampleComponentPoolableClassPool : public Pool::ObjectPool<ExampleComponentPoolableClass> {
 public:
  static void Describe(TypeBuilder<ExampleComponentPoolableClassPool>& type) { type.In(ExampleModule()); }
};

}  // namespace Glimmet::Vorn::Brask::Example

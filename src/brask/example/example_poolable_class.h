/*
 * Declares a plain object, not a scene component, that is made from a number and takes part in
 * pooling through its interfaces.
 */
#pragma once

#include "brask/example/example_module.h"
#include "brask/pools/pool_interfaces.h"
#include "brask/services/service_interfaces.h"

namespace Glimmet::Vorn::Brask::Example {

/// A plain pooled object that logs its life.
class ExamplePoolableClass : public ServiceLocator::IInitializable, public Pool::ISpawnable, public Pool::IDespawnable {
 public:
  explicit ExamplePoolableClass(int value);
  static void Describe(TypeBuilder<ExamplePoolableClass>& type) {
    type.In(ExampleModule()).Implements<ServiceLocator::IInitializable, Pool::ISpawnable, Pool::IDespawnable>();
  }
  void Initialize() override;
  void OnSpawn() override;
  void OnDespawn() override;

  // Public because ExamplePoolableClassPool overwrites it when an object is reused.
  int value = 0;
};

}  // namespace Glimmet::Vorn::Brask::Example

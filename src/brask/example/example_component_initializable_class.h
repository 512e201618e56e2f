#pragma once

#include <memory>
#include <vector>

#include "brask/example/example_interface.h"
#include "brask/example/example_poolable_class_pool.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::Example {

/// Lives in the child context, which shows it to its parent. Keys in the window: Return starts the event chain and
/// logs through the interface, X spawns a pooled plain object with a random number, C gives a random one back.
class ExampleComponentInitializableClass : public Component, public ServiceLocator::IInitializable {
 public:
  static void Describe(TypeBuilder<ExampleComponentInitializableClass>& type) {
    type.In(ExampleModule())
        .Implements<ServiceLocator::IInitializable>()
        .Resolve("_interface", &ExampleComponentInitializableClass::_interface)
        .Resolve("_poolableClassPool", &ExampleComponentInitializableClass::_poolableClassPool);
  }
  void Initialize() override;

 protected:
  void Update() override;

 private:
  IExampleInterface* _interface = nullptr;
  ExamplePoolableClassPool* _poolableClassPool = nullptr;
  std::vector<ExamplePoolableClass*> _poolInstances;
};

}  // namespace Glimmet::Vorn::Brask::Example

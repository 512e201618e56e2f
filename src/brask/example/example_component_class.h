#pragma once

#include <vector>

#include "brask/example/example_component_poolable_class.h"
#include "brask/example/example_initializable_class.h"
#include "brask/injection/lazy.h"

namespace Glimmet::Vorn::Brask::Example {

/// Keys in the window: Escape starts the event chain, S spawns a pooled scene object (and logs through a service
/// that it resolves on first use), D gives a random one back.
class ExampleComponentClass : public Component, public ServiceLocator::IInitializable {
 public:
  static void Describe(TypeBuilder<ExampleComponentClass>& type) {
    type.In(ExampleModule())
        .Implements<ServiceLocator::IInitializable>()
        .Resolve("_componentPoolableClassPool", &ExampleComponentClass::_componentPoolableClassPool)
        .Resolve("_componentInitializableClass", &ExampleComponentClass::_componentInitializableClass)
        .Resolve("_lazyInitializableClass", &ExampleComponentClass::_lazyInitializableClass);
  }
  void Initialize() override;
  const std::vector<ExampleComponentPoolableClass*>& poolInstances() const { return _poolInstances; }

 protected:
  void Update() override;

 private:
  ExampleComponentPoolableClassPool* _componentPoolableClassPool = nullptr;
  std::vector<ExampleComponentPoolableClass*> _poolInstances;
  ExampleInitializableClass* _componentInitializableClass = nullptr;
  ServiceLocator::Lazy<ExampleInitializableClass> _lazyInitializableClass;
};

}  // namespace Glimmet::Vorn::Brask::Example

#pragma once

#include <string>

#include "brask/example/example_interface.h"
#include "brask/services/service_interfaces.h"

namespace Glimmet::Vorn::Brask::Example {

class ExampleComponentClass;

/// A service made with constructor arguments that resolves others when it initializes; bound under its interface too.
class ExampleInitializableClass : public IExampleInterface, public ServiceLocator::IInitializable {
 public:
  ExampleInitializableClass(const std::string& a, int b);
  static void Describe(TypeBuilder<ExampleInitializableClass>& type) {
    type.In(ExampleModule())
        .Implements<IExampleInterface, ServiceLocator::IInitializable>()
        .Constructor<std::string, int>();
  }
  void Initialize() override;
  void Log(const std::string& additional) override;

 private:
  float _value = 0;
  ExampleComponentClass* _componentClass = nullptr;
};

}  // namespace Glimmet::Vorn::Brask::Example

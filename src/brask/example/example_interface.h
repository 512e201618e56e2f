#pragma once

#include <string>

#include "brask/example/example_module.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::Example {

/// What the example context binds `ExampleInitializableClass` under besides itself.
class IExampleInterface {
 public:
  virtual ~IExampleInterface() = default;
  virtual void Log(const std::string& additional) = 0;
  static void Describe(TypeBuilder<IExampleInterface>& type) { type.In(ExampleModule()).Interface(); }
};

}  // namespace Glimmet::Vorn::Brask::Example

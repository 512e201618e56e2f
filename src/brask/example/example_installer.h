#pragma once

#include "brask/context/installer.h"
#include "brask/example/example_module.h"

namespace Glimmet::Vorn::Brask::Example {

/// Fills the example child context: a pool of plain objects, and the component that the context carries, which it
/// shows to its parent.
class ExampleInstaller : public ServiceLocator::Installer {
 public:
  static void Describe(TypeBuilder<ExampleInstaller>& type) {
    type.In(ExampleModule()).Extends<ServiceLocator::Installer>();
  }
  void Install(ServiceLocator::Context& context) override;
};

}  // namespace Glimmet::Vorn::Brask::Example

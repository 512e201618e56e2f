#pragma once

#include "brask/context/context.h"
#include "brask/context/installer.h"
#include "brask/example/example_module.h"

namespace Glimmet::Vorn::Brask::Example {

/// Gives the example scene context the admin settings, and a child context from `_toolsContext` that holds the
/// admin tools.
class ExampleAdminInstaller : public ServiceLocator::ComponentInstaller {
 public:
  void Install(ServiceLocator::Context& context) override;

  Ref<ServiceLocator::Context> _toolsContext;
};

/// Fills the tools context.
class ExampleAdminToolsInstaller : public ServiceLocator::Installer {
 public:
  static void Describe(TypeBuilder<ExampleAdminToolsInstaller>& type) {
    type.In(ExampleModule()).Extends<ServiceLocator::Installer>();
  }
  void Install(ServiceLocator::Context& context) override;
};

}  // namespace Glimmet::Vorn::Brask::Example

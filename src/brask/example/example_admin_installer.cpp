/*
 * Two installers spread the admin members over two contexts, so destroying the tools context
 * leaves the settings registered in the outer one.
 */
#include "brask/example/example_admin_installer.h"

#include "brask/example/example_admin_settings.h"

namespace Glimmet::Vorn::Brask::Example {

void ExampleAdminInstaller::Install(ServiceLocator::Context& context) {
  context.Register<ExampleAdminSettings>().NonLazy().FromNew();
  // Dereferences `_toolsContext`, which must therefore be set before Install runs.
  context.RegisterContext().FromTemplate(*_toolsContext).WithParent(&GetNode());
}

void ExampleAdminToolsInstaller::Install(ServiceLocator::Context& context) {
  context.Register<ExampleAdminTools>().NonLazy().FromNew();
}

}  // namespace Glimmet::Vorn::Brask::Example

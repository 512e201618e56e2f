#pragma once

#include "brask/context/context.h"
#include "brask/context/installer.h"
#include "brask/example/example_component_class.h"
#include "brask/example/example_component_poolable_class.h"
#include "brask/example/example_view.h"

namespace Glimmet::Vorn::Brask::Example {

/// Fills the example scene context: events, a pool of scene objects, a child context that shows a service to it,
/// services made in several ways, the example stream, and the view with its controller and factory.
class ExampleComponentInstaller : public ServiceLocator::ComponentInstaller {
 public:
  void Install(ServiceLocator::Context& context) override;

  /// Scene settings: templates, not objects of the scene.
  Ref<ExampleComponentClass> _template;
  Ref<ExampleComponentPoolableClass> _poolableObjectTemplate;
  Ref<ServiceLocator::Context> _subcontext;
  Ref<ExampleView> _viewTemplate;
};

/// Installs nothing: a view installer's place in a scene.
class ExampleViewComponentInstaller : public ServiceLocator::ComponentInstaller {
 public:
  void Install(ServiceLocator::Context& /*context*/) override {}
};

/// Gives the scene context a child from the settings template, under the installer's own object.
class GameExampleComponentInstaller : public ServiceLocator::ComponentInstaller {
 public:
  void Install(ServiceLocator::Context& context) override;

  Ref<ServiceLocator::Context> _settingsContext;
};

}  // namespace Glimmet::Vorn::Brask::Example

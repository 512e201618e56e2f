#pragma once

#include "brask/example/example_module.h"
#include "brask/factories/object_factory.h"
#include "brask/services/service_interfaces.h"
#include "brask/view/view_controller.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// The example view: a panel from the scene's template.
class ExampleView : public Component, public Vorn::Brask::ServiceLocator::IInitializable {
 public:
  static void Describe(Vorn::Brask::TypeBuilder<ExampleView>& type) {
    type.In(Vorn::Brask::Example::ExampleModule()).Implements<Vorn::Brask::ServiceLocator::IInitializable>();
  }
  void Initialize() override {}
};

/// Copies the view's template under the parent it is given, injected; a view given back is destroyed.
class ExampleViewFactory : public Vorn::Brask::Factory::ObjectFactory<ExampleView>,
                           public Vorn::Brask::View::IViewSource<ExampleView> {
 public:
  static void Describe(Vorn::Brask::TypeBuilder<ExampleViewFactory>& type) {
    type.In(Vorn::Brask::Example::ExampleModule());
  }
  ExampleView* Spawn(Ref<Node> parent) override { return ObjectFactory::Spawn(std::move(parent)); }
  void Despawn(ExampleView& item) override { item.GetNode().Destroy(); }
};

}  // namespace Glimmet

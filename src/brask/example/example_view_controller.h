#pragma once

#include "brask/example/example_component_initializable_class.h"
#include "brask/example/example_view.h"

namespace Glimmet {

/// Queues the example view ten seconds after it is made, in a safe-area rectangle that keeps clear of the banner
/// strip. Its openings and closings take no time.
class ExampleViewController : public Vorn::Brask::View::ViewController<ExampleView>,
                              public Vorn::Brask::ServiceLocator::IInitializable {
 public:
  static constexpr float kOpenAfterSeconds = 10;

  static void Describe(Vorn::Brask::TypeBuilder<ExampleViewController>& type) {
    type.In(Vorn::Brask::Example::ExampleModule())
        .Extends<ViewController<ExampleView>>()
        .Implements<Vorn::Brask::ServiceLocator::IInitializable>()
        .Resolve("exampleComponentInitializableClass", &ExampleViewController::exampleComponentInitializableClass);
  }
  bool hasSafeArea() const override { return true; }
  bool hasFade() const override { return false; }
  bool affectedByBanner() const override { return true; }
  void Initialize() override;

 protected:
  void Build() override {}

 private:
  Routine OpenLater();

  Vorn::Brask::Example::ExampleComponentInitializableClass* exampleComponentInitializableClass = nullptr;
};

}  // namespace Glimmet

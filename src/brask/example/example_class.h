#pragma once

#include "brask/example/example_module.h"
#include "brask/services/service_interfaces.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::Example {

/// Follows the example events and logs the order in which they arrive: a send made during a delivery waits for it.
class ExampleClass : public ServiceLocator::IInitializable {
 public:
  ExampleClass();
  static void Describe(TypeBuilder<ExampleClass>& type) {
    type.In(ExampleModule()).Implements<ServiceLocator::IInitializable>();
  }
  void Initialize() override;

 private:
  void EventFiredFirst();
  void EventFiredFirstDeadEnd();
  void EventFiredSecond();
  void EventFiredSecondDeadEnd();
  void EventFiredThirdDeadEnd();
};

}  // namespace Glimmet::Vorn::Brask::Example

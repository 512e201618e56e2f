/*
 * Takes its arguments in the constructor, resolves its other services in Initialize, and uses the
 * resolved float in Log.
 */
#include "brask/example/example_initializable_class.h"

#include <fmt/format.h>

#include "brask/context/context_extensions.h"
#include "brask/example/example_component_class.h"
#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Example {

using ServiceLocator::ContextExtensions;

ExampleInitializableClass::ExampleInitializableClass(const std::string& a, int b) {
  EngineLog::Info(fmt::format("new class initialized with arguments: {} {}", a, b));
}

void ExampleInitializableClass::Initialize() {
  _componentClass = &ContextExtensions::Resolve<ExampleComponentClass>(*this);
  _value = ContextExtensions::Resolve<float>(*this);
}

// With the registered float, pressing S logs "example log: 1.2323  lazy". Before Initialize has
// run, the number would be 0.
void ExampleInitializableClass::Log(const std::string& additional) {
  EngineLog::Info(fmt::format("example log: {}  {}", _value, additional));
}

}  // namespace Glimmet::Vorn::Brask::Example

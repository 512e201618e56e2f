/*
 * Builds the module description on the first call and returns that same object afterwards.
 */
#include "brask/example/example_module.h"

namespace Glimmet::Vorn::Brask::Example {

const Module& ExampleModule() {
  static const Module module{.name = "Brask.Example", .references = {&BraskCoreModule()}};
  return module;
}

}  // namespace Glimmet::Vorn::Brask::Example

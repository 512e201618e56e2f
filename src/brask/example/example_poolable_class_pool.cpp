/*
 * Turns a number into a pooled object, either by constructing one or by changing an existing one.
 */
#include "brask/example/example_poolable_class_pool.h"

#include <fmt/format.h>

#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Example {

Made<ExamplePoolableClass> ExamplePoolableClassPool::Create(int model) {
  return std::make_unique<ExamplePoolableClass>(model);
}

// No constructor runs here, so the number has to be assigned by hand.
void ExamplePoolableClassPool::Recreate(ExamplePoolableClass& item, int model) {
  item.value = model;
  EngineLog::Info(fmt::format("changed poolable object model value to: {}", model));
}

}  // namespace Glimmet::Vorn::Brask::Example

/*
 * Starts the same event chain as the scene component, but from the child context, and drives the
 * pool of plain objects. The spawned objects are tracked in `_poolInstances` until they go back to
 * the pool.
 */
#include "brask/example/example_component_initializable_class.h"

#include <exception>
#include <limits>
#include <random>

#include "brask/context/context_extensions.h"
#include "brask/example/example_events.h"
#include "brask/example/example_initializable_class.h"
#include "brask/tools/array_extensions.h"
#include "engine/base/engine_log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

namespace Glimmet::Vorn::Brask::Example {

using ServiceLocator::ContextExtensions;

void ExampleComponentInitializableClass::Initialize() {
  // A failed lookup is logged and swallowed, so a context without this service still gets through
  // initialization.
  try {
    ContextExtensions::Resolve<ExampleInitializableClass>(*this);
  } catch (const std::exception& failure) {
    EngineLog::Info(std::string("Failed to resolve: ") + failure.what());
  }
}

void ExampleComponentInitializableClass::Update() {
  if (Input::GetKeyDown(Key::Return)) {
    ContextExtensions::SendEvent<ExampleFirstEventClass>(*this, ExampleFirstEventClass());
    _interface->Log("by component initializable");
  }
  if (Input::GetKeyDown(Key::X)) {
    // The random number is the pool's model, which ends up as the object's `value`; it is not
    // negative.
    _poolInstances.push_back(_poolableClassPool->Spawn(Random::Range(0, std::numeric_limits<int>::max())));
  }
  // Giving back needs at least one tracked object; with none the key does nothing.
  if (Input::GetKeyDown(Key::C) && !_poolInstances.empty()) {
    _poolableClassPool->Despawn(Tools::PopRandom(_poolInstances));
  }
}

}  // namespace Glimmet::Vorn::Brask::Example

/*
 * Turns key presses into events, pool calls and a log call, using services that are injected
 * through the members listed in Describe.
 */
#include "brask/example/example_component_class.h"

#include "brask/context/context_extensions.h"
#include "brask/example/example_events.h"
#include "brask/tools/array_extensions.h"
#include "engine/input/input.h"

namespace Glimmet::Vorn::Brask::Example {

using ServiceLocator::ContextExtensions;

// The installer binds this interface to ExampleInitializableClass, whose own Initialize resolves
// this component in turn.
void ExampleComponentClass::Initialize() {
  ContextExtensions::Resolve<IExampleInterface>(*this);
}

void ExampleComponentClass::Update() {
  if (Input::GetKeyDown(Key::Escape)) {
    ContextExtensions::SendEvent<ExampleFirstEventClass>(*this, ExampleFirstEventClass());
  }
  if (Input::GetKeyDown(Key::S)) {
    _poolInstances.push_back(_componentPoolableClassPool->Spawn(&GetNode()));
    _lazyInitializableClass->Log("lazy");
  }
  // The empty check keeps PopRandom from being called without an instance; what it takes out of
  // the list goes back to the pool.
  if (Input::GetKeyDown(Key::D) && !_poolInstances.empty()) {
    _componentPoolableClassPool->Despawn(Tools::PopRandom(_poolInstances));
  }
}

}  // namespace Glimmet::Vorn::Brask::Example

/*
 * Fills the child context with the pool of plain objects and the component already sitting under
 * the context's node.
 */
#include "brask/example/example_installer.h"

#include "brask/context/context.h"
#include "brask/example/example_component_initializable_class.h"
#include "brask/example/example_poolable_class_pool.h"

namespace Glimmet::Vorn::Brask::Example {

namespace {

constexpr int kDefaultModel = 5;
constexpr int kPrespawned = 10;

}  // namespace

void ExampleInstaller::Install(ServiceLocator::Context& context) {
  context.RegisterPool<int, ExamplePoolableClass, ExamplePoolableClassPool>(kDefaultModel)
      .WithMinimumCount(kPrespawned)
      .NonLazy();
  // The result of the search is dereferenced unchecked, so the context's node must carry this
  // component before Install runs.
  context.Register<ExampleComponentInitializableClass>().NonLazy().FromInstance(
      *context.GetNode().GetInChildren<ExampleComponentInitializableClass>());
}

}  // namespace Glimmet::Vorn::Brask::Example

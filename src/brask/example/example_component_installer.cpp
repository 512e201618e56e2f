/*
 * Registers the example services, events, pool, stream and view in the scene context. The template
 * members are dereferenced during Install, so whoever adds the installer must fill them first.
 * Some instances are made on the spot, while others are left to the context.
 */
#include "brask/example/example_component_installer.h"

#include <string>
#include <vector>

#include "brask/example/example_class.h"
#include "brask/example/example_component_initializable_class.h"
#include "brask/example/example_events.h"
#include "brask/example/example_initializable_class.h"
#include "brask/example/example_stream.h"
#include "brask/example/example_streamer_class.h"
#include "brask/example/example_view_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet::Vorn::Brask::Example {

namespace {

constexpr int kPooledObjects = 20;
// ExampleInitializableClass resolves this float and writes it in its log lines.
constexpr float kFloatService = 1.2323f;
constexpr int kSecondArgument = 12323;

/// The scene's main camera; while the scene is being built no camera is enabled yet, and its first camera is taken.
Camera& MainCamera() {
  if (const Ref<Camera> main = Camera::Main()) return *main;
  const auto cameras = SceneTree::Get().FindAll<Camera>(Inactive::Include);
  if (cameras.empty()) throw std::runtime_error("The example scene has no camera");
  return *cameras.front();
}

}  // namespace

// The camera lookup comes last and can throw, which leaves Install after the other registrations
// are made.
void ExampleComponentInstaller::Install(ServiceLocator::Context& context) {
  context.Register<ExampleComponentClass>().FromTemplate(*_template).WithParent(&GetNode());
  context.RegisterEvent<ExampleFirstEventClass>();
  context.RegisterEvent<ExampleSecondEventClass>();
  context.RegisterEvent<ExampleThirdEventClass>();
  context.RegisterPool<ExampleComponentPoolableClass, ExampleComponentPoolableClassPool>(*_poolableObjectTemplate)
      .WithMinimumCount(kPooledObjects)
      .NonLazy();

  // The exposed type has to be one that the child registers itself, as ExampleInstaller does.
  context.RegisterContext().FromTemplate(*_subcontext).Expose<ExampleComponentInitializableClass>();
  context.Register<float>().FromInstance(float(kFloatService));

  context.Register<std::vector<std::string>>().FromNew().WithArguments();
  // The arguments match the described constructor in type and order, hence the explicit
  // std::string. It logs "example 12323" at the end of its line.
  context.Register<ExampleInitializableClass>().To<IExampleInterface>().ToSelf().NonLazy().FromNew().WithArguments(
      std::string("example"), kSecondArgument);
  // Built right here, so its constructor logs during Install.
  context.Register<ExampleClass>().NonLazy().FromInstance(std::make_shared<ExampleClass>());

  // The component is added to the installer's own node.
  context.Register<ExampleStreamerClass>().NonLazy().FromInstance(GetNode().Add<ExampleStreamerClass>());
  context.RegisterStream<ExampleStream>();

  context.Register<ExampleViewController>().NonLazy().FromNew();
  // Bound both as the factory itself and as a view source, so either type can be asked for.
  context.RegisterFactory<ExampleView, ExampleViewFactory>(*_viewTemplate)
      .NonLazy()
      .ToSelf()
      .To<View::IViewSource<ExampleView>>();

  context.Register<Camera>().FromInstance(MainCamera());
}

void GameExampleComponentInstaller::Install(ServiceLocator::Context& context) {
  context.RegisterContext().FromTemplate(*_settingsContext).WithParent(&GetNode());
}

}  // namespace Glimmet::Vorn::Brask::Example

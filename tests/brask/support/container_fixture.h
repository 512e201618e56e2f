#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/tools/safe_listener_extensions.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {

/// The module of the test classes: it builds on the container, so its classes take part in injection.
inline const Module kTestModule{.name = "Brask.Tests", .references = {&BraskCoreModule()}};
/// A module that knows nothing of the container.
inline const Module kOutsideModule{.name = "Outside.Library", .references = {}};

/// An installer written in place.
class InstallerFunction final : public AssetInstaller {
 public:
  explicit InstallerFunction(std::function<void(Context&)> install) : install(std::move(install)) {}
  void Install(Context& context) override { install(context); }

 private:
  std::function<void(Context&)> install;
};

/// A running application in which tests build contexts.
class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() { Tools::SafeListenerExtensions::SetRethrowsFailures(true); }

  /// A context on a new node of the scene, filled by `install`.
  static Context& NewContext(const std::function<void(Context&)>& install = {}, const std::string& name = "Context") {
    Context& context = Node::Create(name).Add<Context>();
    if (install) context.AddAssetInstaller(std::make_shared<InstallerFunction>(install));
    return context;
  }
  /// The same, registered under `parent` and initialized.
  static Context& Started(const std::function<void(Context&)>& install = {}, Context* parent = nullptr) {
    Context& context = NewContext(install);
    context.Register(parent);
    context.Initialize();
    return context;
  }
  /// A context template, outside the scene.
  static Context& NewTemplate(const std::function<void(Context&)>& install = {}, const std::string& name = "Child") {
    Context& context = Node::CreateTemplate(name).Add<Context>();
    if (install) context.AddAssetInstaller(std::make_shared<InstallerFunction>(install));
    return context;
  }

  /// An object that outlives the application, as what is handed to a context by reference must.
  template <class T, class... Args>
  T& Keep(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    kept.push_back(made);
    return *made;
  }

 private:
  std::vector<std::shared_ptr<void>> kept;

 protected:
  TestApp app;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

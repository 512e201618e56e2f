#pragma once

#include <functional>
#include <utility>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/initializer.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// A copy of the baked resources that a test may change.
class ScratchResources {
 public:
  ScratchResources() {
    Files::CreateFolder(Root());
    std::filesystem::copy(Folders::Assets() / "resources", Root(), std::filesystem::copy_options::recursive);
  }

  std::filesystem::path Root() const { return folder / "assets/resources"; }
  void Use() const { Folders::SetContent(folder.Path()); }

 private:
  TempFolder folder;
};

/// The framework, started as the game starts it, with two empty scenes. `prepare` runs first in each launch.
inline AppDefinition CoreApp(Callback prepare = {}) {
  const auto beforeSplash = [prepare = std::move(prepare)] {
    Internal::UIElements::RegisterTemplates();
    CallIfSet(prepare);
    Internal::Initializer::SplashInitializeSystems();
  };
  return {beforeSplash,
          Internal::Initializer::EarlyInitializeSystems,
          Internal::Initializer::LateInitializeSystems,
          {{"First", [] {}}, {"Second", [] {}}}};
}

/// In a debug build the framework's log is on, and analytics logs its events.
inline const Settings::Values kDebug = {{"app.debug", "true"}};

/// One long frame.
inline void Skip(TestApp& app, double seconds) {
  app.clock.Advance(seconds);
  app.Step();
}

}  // namespace Glimmet::Vorn::Ostrel::Core

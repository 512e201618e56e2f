#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/system/settings.h"
#include "engine/base/time/clock.h"
#include "engine/scene/scenes.h"

namespace Glimmet {

/// What a host gives an application to run on.
struct RuntimeOptions {
  Settings::Values settings;
  /// Where the application keeps what outlasts a run.
  std::filesystem::path dataFolder;
  uint64_t seed = 0;
  /// The link that launched the application, if any.
  std::string link;
};

/// What an application is made of. The hooks run in this order, around the loading of the first scene.
struct AppDefinition {
  Callback beforeSplash;
  Callback beforeFirstScene;
  Callback afterFirstScene;
  std::vector<SceneDefinition> scenes;
  /// The atlas that the first frame shows, if any: a host that draws decodes it while its window opens.
  std::string firstAtlas;
};

/// One run of an application, from launch to quit: it owns all statics and fixes the order of a frame.
/// A host makes one, starts it, and passes on frames and the device's events. Only one exists at a time.
class Runtime {
 public:
  /// Brings up the engine's services. `clock` must outlive the runtime.
  Runtime(const Clock& clock, const RuntimeOptions& options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Tears everything down without a pause or a quit callback; call `Quit` first for those.
  ~Runtime();

  /// Runs the hooks and loads the first scene, if there is one.
  void Start(const AppDefinition& app);

  /// Does nothing while the application is paused.
  void RunFrame();

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void OpenLink(std::string link);
  /// Pauses, then tells the components that the run ends. Throws FatalError when the store could not keep all that
  /// the run wrote.
  void Quit();

 private:
  /// Empties the slots last, also when the constructor throws.
  struct StaticsOwner {
    ~StaticsOwner() { ClearStatics(); }
  };

  StaticsOwner statics;
  bool hasQuit = false;
  bool hasRunAFrame = false;
};

}  // namespace Glimmet

/*
 * Assembles the managers on one root node, then hands back the `PreloadManager`, whose splash
 * fields `AddScreens` fills in later. Nothing is started here; the calls only add components and
 * children.
 */
#include "app/core_managers.h"

#include "admin/game/admin_controller.h"
#include "game/core/audio/game_audio.h"
#include "game/core/audio/haptic_handler.h"
#include "game/core/clock/session_milestones.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/startup/install_controller.h"
#include "game/core/state/application_pause_controller.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/directory_creator.h"
#include "game/core/system/dont_destroy.h"
#include "game/core/system/error_handler.h"
#include "game/core/system/internet_checker.h"
#include "game/levels/level_pipeline.h"
#include "game/services/game_services.h"

namespace Glimmet::App {
namespace {

/// The value of the remote key "PEXO_bundle_edit_version" that the built-in levels are up to date with.
constexpr int kBuiltInBundleEditVersion = 0;

}  // namespace

Pexo::PreloadManager& AddCoreManagers(Node& root) {
  root.Add<Pexo::DontDestroy>();
  root.Add<Pexo::DirectoryCreator>();
  root.Add<Pexo::ErrorHandler>();
  root.Add<Pexo::Timer>();
  root.Add<Pexo::SessionMilestones>();
  // Set right away, because start-up begins with the first frame and has to find the value in
  // place.
  root.Add<Pexo::InstallController>().binaryBundleEditVersion = kBuiltInBundleEditVersion;
  root.Add<Pexo::GameData>();
  root.Add<Pexo::InternetChecker>();
  root.Add<Pexo::GameManager>();
  root.Add<Pexo::ApplicationPauseController>();
  root.Add<Pexo::HapticHandler>();
  root.Add<Pexo::AdminController>();
  // Audio gets a child node of its own, while the services and the level pipeline are handed the
  // root itself.
  Pexo::AddGameAudio(root.AddChild("Audio"));
  Pexo::AddGameServices(root);
  Pexo::AddLevelPipeline(root);
  return root.Add<Pexo::PreloadManager>();
}

}  // namespace Glimmet::App

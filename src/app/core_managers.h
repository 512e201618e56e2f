#pragma once

#include "game/core/startup/preload_manager.h"

namespace Glimmet::App {

/// Makes `root` outlive its scene, and puts the core's managers and the services on it. Start-up begins with the first
/// frame; by then the returned manager needs its splash screen, and the scene the level pipeline and the screens.
Pexo::PreloadManager& AddCoreManagers(Node& root);

}  // namespace Glimmet::App

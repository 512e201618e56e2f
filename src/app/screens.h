#pragma once

#include "game/core/startup/preload_manager.h"

namespace Glimmet::App {

/// Adds the theme, the one camera, the splash screen and every canvas and popup below the manager's node, which
/// outlives the first scene.
void AddScreens(Pexo::PreloadManager& preload);

}  // namespace Glimmet::App

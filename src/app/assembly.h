#pragma once

#include "engine/host/runtime.h"

namespace Glimmet::App {

/// The game as the engine runs it: its start-up hooks and its two scenes.
AppDefinition Assemble();

}  // namespace Glimmet::App

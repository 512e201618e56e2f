#pragma once

#include "engine/host/runtime.h"

namespace Glimmet::App {

/// The game as the engine runs it: its start-up hooks and its two scenes; with `sample`, the second framework's
/// sample scene in place of them.
AppDefinition Assemble(bool sample = false);

}  // namespace Glimmet::App

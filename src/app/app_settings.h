#pragma once

#include "app/command_line.h"
#include "engine/base/system/settings.h"

namespace Glimmet::App {

/// The built-in settings, overlaid by the options' file and then by their single values. A file may nest its keys or
/// write them with dots. The built-in file says which keys exist: any other, or a bad value, throws `FatalError`.
Settings::Values LoadSettings(const LaunchOptions& options);

}  // namespace Glimmet::App

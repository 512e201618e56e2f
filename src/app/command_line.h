#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Glimmet::App {

/// The status with which a program ends after a bad option or setting.
constexpr int kUsageStatus = 2;

/// What the command line says about a run.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  /// Overlays the built-in settings; empty for none.
  std::filesystem::path settingsFile;
  /// "KEY=VALUE" each; they overlay the file.
  std::vector<std::string> overrides;
  std::optional<Vec2> size;
  /// The second framework's sample scene in place of the game.
  bool sample = false;
  std::string link;
};

/// An option that another program takes beside the game's.
struct ExtraOption {
  std::string name;
  /// Empty for a flag.
  std::string valueName;
  std::string help;
  /// False for a bad value.
  std::function<bool(const std::string&)> take;
};

/// Nothing when the help was asked for and has been printed. Throws `FatalError` for a bad command line.
std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                              std::span<const ExtraOption> extras = {});

/// The body of `main`: a failure ends as one line on the standard error and a status.
int ExitStatusOf(const std::function<void()>& program);

}  // namespace Glimmet::App

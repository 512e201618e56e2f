#pragma once

#include <string>
#include <vector>

namespace Glimmet::Vorn::Ostrel::Tools {

/// Runs programs on a developer's machine, in the folder above the assets, and waits for them. It is for editor
/// tooling alone: nothing that comes from a link, a server or a player may ever be passed to it.
/// Both throw std::system_error when the program cannot be started.
class CommandExecutor {
 public:
  /// Answers the standard output, trimmed. A command that lingers after closing it is left running.
  static std::string ExecuteBashCommand(const std::string& command);

  /// Runs the interpreter of the setting "tools.python_path". An argument with spaces becomes several.
  /// Answers the standard output, or the standard error when the script fails.
  static std::string RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& args);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

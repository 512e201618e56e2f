#pragma once

#include <filesystem>

namespace Glimmet {

/// The folder that holds everything which outlasts a run.
class DataFolder {
 public:
  /// Takes the folder for this run: makes it if need be, for its owner alone, locks it against a second instance,
  /// sends the engine's log to "player.log" and opens "store.sqlite". Throws FatalError when it is in use or cannot
  /// be written.
  static void Open(const std::filesystem::path& folder);
};

}  // namespace Glimmet

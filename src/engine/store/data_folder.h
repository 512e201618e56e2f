#pragma once

#include <filesystem>
#include <string_view>

namespace Glimmet {

/// The folder that holds everything which outlasts a run.
class DataFolder {
 public:
  /// Takes the folder for this run: makes it if need be, for its owner alone, locks it against a second instance,
  /// sends the engine's log to "player.log" and opens "store.sqlite". Throws FatalError when it is in use or cannot
  /// be written.
  static void Open(const std::filesystem::path& folder);
  /// Leaves the reason why the program could not start as the last line of "player.log", when that is open.
  static void RecordFailedStart(std::string_view reason);
};

}  // namespace Glimmet

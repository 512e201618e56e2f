#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace Glimmet::Bench {

/// The game in a process of its own, played by touches through `glimmet-drive`. A step that cannot be taken throws.
class DrivenGame {
 public:
  enum class Time { Real, Simulated };

  /// `settings` are more "KEY=VALUE" for the game's `--set`.
  DrivenGame(const std::filesystem::path& dataFolder, Time time, const std::vector<std::string>& settings = {});

  /// Leaves the data folder of a player who is past the tutorials and the built-in levels.
  static void PrepareReturningPlayer(const std::filesystem::path& dataFolder);

  /// Any command of the driver's protocol, and its answer.
  nlohmann::json Do(const std::string& command);
  /// Sends them all before it reads an answer, so that the frames that they run follow each other without a rest, as a
  /// played game's do; the last answer.
  nlohmann::json DoAtOnce(const std::vector<std::string>& commands);

  /// Takes what is given, leaves popups and presses play, until a level takes taps.
  void ReachLevel();
  /// Taps differences until that many are left.
  void FindAllBut(int count);

  double ResidentMb();

 private:
  nlohmann::json Answer(const std::string& command);

  ChildProcess driver;
};

}  // namespace Glimmet::Bench

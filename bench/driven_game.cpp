/*
 * Plays the game in a child process by writing commands to it as lines and reading one JSON answer
 * for each. The single commands and the batches both end in Answer, which sorts answers from other
 * output and turns a refusal or an ended process into a FatalError. The higher steps, such as
 * reaching a level or finding differences, ask for the state first and choose their next command
 * from it.
 */
#include "bench/driven_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/fatal_error.h"
#include "play/ways_on.h"

namespace Glimmet::Bench {
namespace {

constexpr int kLevelsWon = 15;
constexpr const char* kSeenBefore[] = {"IsOweTutorialShown", "IsExplorerPlayTutorialShown",
                                       "IsRegularPlayTutorialShown", "IsExplorerLevelButtonTutorialShown",
                                       "IsRegularLevelButtonTutorialShown"};

// Bounds ReachLevel, so that a game stuck on one screen ends in an error instead of an endless
// loop.
constexpr int kMostMoves = 1000;

std::vector<std::string> CommandLine(const std::filesystem::path& dataFolder, DrivenGame::Time time,
                                     const std::vector<std::string>& settings) {
  std::vector<std::string> words = {
      GLIMMET_PROGRAMS "/glimmet-drive", "--data-dir", dataFolder, "--set", "device.language=English", "--set",
      "device.dark_mode=false"};
  // Every setting gets a "--set" of its own, after the two fixed ones for language and dark mode.
  for (const std::string& setting : settings) words.insert(words.end(), {"--set", setting});
  if (time == DrivenGame::Time::Real) words.push_back("--real-time");
  return words;
}

}  // namespace

DrivenGame::DrivenGame(const std::filesystem::path& dataFolder, Time time, const std::vector<std::string>& settings)
    : driver(CommandLine(dataFolder, time, settings)) {}

// The values are put after the first step, since that frame writes the first level and would undo
// an earlier put. Reaching a level before quitting takes the new player through whatever still
// stands before play.
void DrivenGame::PrepareReturningPlayer(const std::filesystem::path& dataFolder) {
  DrivenGame game(dataFolder, Time::Simulated);
  // An install puts the player on the first level in its first frame.
  game.Do("step 1");
  game.Do(fmt::format("put PEXO_RegularLevel {}", kLevelsWon));
  for (const char* flag : kSeenBefore) game.Do(fmt::format("put PEXO_{} 1", flag));
  game.ReachLevel();
  game.Do("quit");
}

nlohmann::json DrivenGame::Do(const std::string& command) {
  driver.Write(command + "\n");
  return Answer(command);
}

// One answer is read for each command, in the order sent, which keeps the pipe in step for the
// next call. An empty list gives a null value.
nlohmann::json DrivenGame::DoAtOnce(const std::vector<std::string>& commands) {
  std::string text;
  for (const std::string& command : commands) text += command + "\n";
  driver.Write(text);
  nlohmann::json answer;
  for (const std::string& command : commands) answer = Answer(command);
  return answer;
}

// Lines that begin with neither form of answer are skipped. An empty line is taken as the end of
// the process, and the command is named in the error because the answer itself does not tell it.
nlohmann::json DrivenGame::Answer(const std::string& command) {
  // The driver's standard error comes through the same pipe.
  for (std::string line; !(line = driver.ReadLine()).empty();) {
    if (line.starts_with(R"({"ok":true)")) return nlohmann::json::parse(line);
    if (line.starts_with(R"({"ok":false)")) throw FatalError(fmt::format("{}: {}", command, line));
  }
  throw FatalError("glimmet-drive ended at: " + command);
}

void DrivenGame::ReachLevel() {
  for (int move = 0; move < kMostMoves; ++move) {
    const nlohmann::json state = Do("state");
    if (state["status"] == "Gameplay") return;
    // When several known buttons are shown, the one that comes first in kWaysOn is pressed, so the
    // order of that list matters.
    const auto way = std::ranges::find_if(
        kWaysOn, [&](std::string_view name) { return state["buttons"].contains(std::string(name)); });
    // With no known button on the screen, six frames pass before the state is read again.
    Do(way == std::end(kWaysOn) ? "step 6" : fmt::format("press {}", *way));
  }
  throw FatalError("No level is reached from: " + Do("state").dump());
}

// Works on one reading of the state and drops the differences already found. With 5 left and a
// count of 1, entries 1 to 4 are tapped and entry 0 stays; with no more than the count left,
// nothing is tapped.
void DrivenGame::FindAllBut(int count) {
  nlohmann::json left = Do("state")["level"]["differences"];
  std::erase_if(left.get_ref<nlohmann::json::array_t&>(), [](const auto& entry) { return entry["found"] == true; });
  for (int i = count; i < std::ssize(left); ++i) {
    Do(fmt::format("tap {}", fmt::join(left[i]["upper"].get<std::vector<int>>(), " ")));
  }
}

// Megabytes of a million bytes, as the floor program prints them, so that the two can be set
// against each other.
double DrivenGame::ResidentMb() {
  return Do("stats")["rss_bytes"].get<double>() / 1e6;
}

}  // namespace Glimmet::Bench

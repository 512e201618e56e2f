// What frames cost while a level is played and between levels, and the memory that play takes.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bench/benchmarks.h"
#include "bench/driven_game.h"
#include "engine/base/fatal_error.h"
#include "support/temp_folder.h"

namespace Glimmet::Bench {
namespace {

/// Until the effects of a find have ended.
constexpr char kSettle[] = "wait 3";
constexpr int kFramesPerPinch = 60;

/// Two fingers on the upper copy spread and close again, that many times.
void Pinch(DrivenGame& game, int times) {
  const auto [x, y, width, height] = game.Do("state")["level"]["upper"].get<std::array<double, 4>>();
  const int frames = times * kFramesPerPinch;
  // Paced frames would leave the rasteriser a rest, in which a present that waits only for the frame before hides it.
  std::vector<std::string> commands = {"pace off"};
  for (int frame = 0; frame <= frames; ++frame) {
    const char* phase = frame == 0 ? "down" : frame == frames ? "up" : "move";
    const double reach = width * (0.2 - 0.1 * std::cos(2 * std::numbers::pi * frame / kFramesPerPinch));
    commands.push_back(fmt::format("touch 0 {} {} {}", phase, x + width / 2 - reach, y + height / 2));
    commands.push_back(fmt::format("touch 1 {} {} {}", phase, x + width / 2 + reach, y + height / 2));
    commands.emplace_back("step 1");
  }
  commands.emplace_back("pace on");
  game.DoAtOnce(commands);
}

/// Floors taken in turn with the game's own measures, while it waits, so that a busy spell of the machine slows both.
class FloorsBeside {
 public:
  void Take() { floors.push_back(RunFloorProgram()); }
  double FrameMs() const { return MedianOf(&Floor::frameMs); }
  double UploadMs() const { return MedianOf(&Floor::uploadMs); }

 private:
  double MedianOf(double Floor::* field) const {
    std::vector<double> values;
    for (const Floor& floor : floors) values.push_back(floor.*field);
    return Median(values);
  }

  std::vector<Floor> floors;
};

/// With one difference left, a level has the most to draw.
void MeasureFrames(const Run& run, DrivenGame& game) {
  game.FindAllBut(1);
  game.Do(kSettle);
  game.Do("stats");
  game.Do(run.isShort ? "step 30" : "step 300");
  const nlohmann::json still = game.Do("stats");
  ReportRatio(fmt::format("frame with nothing moving ({} of {} drawn)", still["drawn"].dump(), still["frames"].dump()),
              still["frame_ms"]["p50"], "ms", run.floor.frameMs, 0.06);

  FloorsBeside floors;
  for (int pinch = 0; pinch < (run.isShort ? 1 : 5); ++pinch) {
    floors.Take();
    Pinch(game, 1);
  }
  const nlohmann::json zooming = game.Do("stats");
  if (zooming["drawn"].get<int>() < zooming["frames"].get<int>() / 2) throw FatalError("The pinch does not zoom");
  ReportRatio("gameplay frame while zooming", zooming["frame_ms"]["p50"], "ms", floors.FrameMs(), 1.2);
  game.Do("wait 1");
}

/// Wins the level and goes on into the next; each win starts the download of one more.
double LongestFrameToNextLevel(DrivenGame& game) {
  game.FindAllBut(1);
  game.Do(kSettle);
  game.Do("stats");
  game.FindAllBut(0);
  game.Do("until status LevelSuccess");
  game.ReachLevel();
  // The level after it is decoded, built and uploaded meanwhile.
  game.Do("wait 1");
  return game.Do("stats")["frame_ms"]["max"];
}

}  // namespace

void MeasurePlay(const Run& run) {
  const TempFolder folder;
  DrivenGame::PrepareReturningPlayer(folder.Path() / "data");
  DrivenGame game(folder.Path() / "data", DrivenGame::Time::Real);
  game.ReachLevel();
  MeasureFrames(run, game);

  std::vector<double> longestFrames;
  FloorsBeside floors;
  double mostMb = 0;
  for (int level = 0; level < (run.isShort ? 1 : 5); ++level) {
    floors.Take();
    longestFrames.push_back(LongestFrameToNextLevel(game));
    mostMb = std::max(mostMb, game.ResidentMb());
  }
  ReportRatio("longest frame from a win to the next level", Median(longestFrames), "ms", floors.UploadMs(), 1);
  ReportRatio("  the worst of these wins", std::ranges::max(longestFrames), "ms", floors.UploadMs(), 1.5);
  ReportExcess("memory in play", mostMb, "MB", run.floor.residentMb, 60);
}

void MeasureGrowth(const Run& run) {
  const TempFolder folder;
  DrivenGame::PrepareReturningPlayer(folder.Path() / "data");
  // An advertisement that opened over a level would take the taps meant for it; this measures what levels keep.
  DrivenGame game(folder.Path() / "data", DrivenGame::Time::Simulated, {"sdk.mediation.fail=load"});
  const int early = run.isShort ? 2 : 20;
  const int late = early * 10;
  double earlyMb = 0;
  for (int won = 0;; ++won) {
    game.ReachLevel();
    // Simulated time draws nothing by itself, and the graphics driver's memory counts too.
    game.Do("screenshot " + (folder.Path() / "level.png").string());
    if (won == early) earlyMb = game.ResidentMb();
    if (won == late) break;
    game.FindAllBut(0);
    game.Do("until status LevelSuccess");
  }
  ReportRatio(fmt::format("memory after {} levels (against {})", late, early), game.ResidentMb(), "MB", earlyMb, 1.05);
}

}  // namespace Glimmet::Bench

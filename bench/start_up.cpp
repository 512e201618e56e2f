// From the start of the process to the splash, and on to the main menu.

#include "bench/benchmarks.h"
#include "bench/driven_game.h"
#include "engine/host/system_clock.h"
#include "support/temp_folder.h"

namespace Glimmet::Bench {
namespace {

constexpr char kAwaitMenu[] = "until button RegularPlay";
constexpr double kFrameMs = 1000.0 / 60;

/// In simulated time work is free, so that only the start's own waits and animations are left.
double MillisecondsOfWaits(const TempFolder& folder) {
  DrivenGame game(folder.Path() / "data", DrivenGame::Time::Simulated);
  game.Do(kAwaitMenu);
  return game.Do("stats")["frames"].get<int>() * kFrameMs;
}

}  // namespace

void MeasureStartUp(const Run& run) {
  const TempFolder folder;
  DrivenGame::PrepareReturningPlayer(folder.Path() / "data");
  const SystemClock clock;
  std::vector<double> floor;
  std::vector<double> toSplash;
  std::vector<double> toMenu;
  for (int round = 0; round < (run.isShort ? 1 : 7); ++round) {
    // They take turns, so that a busy spell of the machine slows both.
    floor.push_back(RunFloorProgram().firstFrameMs);
    const double begin = clock.RealSeconds();
    DrivenGame game(folder.Path() / "data", DrivenGame::Time::Real);
    game.Do("step 1");
    // As the floor's first frame, the splash counts once it is painted.
    game.Do("painted");
    toSplash.push_back((clock.RealSeconds() - begin) * 1000);
    game.Do(kAwaitMenu);
    toMenu.push_back((clock.RealSeconds() - begin) * 1000);
  }
  ReportRatio("process start to the splash", Median(toSplash), "ms", Median(floor), 1.15);
  ReportExcess("to the main menu (floor + waits and animations)", Median(toMenu), "ms",
               Median(floor) + MillisecondsOfWaits(folder), 400);
}

}  // namespace Glimmet::Bench

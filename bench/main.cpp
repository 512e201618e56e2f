/*
 * Runs the benchmarks named on the command line, or all of them when none is named, and prints one
 * row per figure. The floor program is measured first, since its figures go into the Run that
 * start-up, play and growth receive as their base. The benchmarks hand their results to
 * ReportRatio or ReportExcess, which judge them against a target and share PrintRow.
 */
#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/command_line.h"
#include "bench/benchmarks.h"
#include "engine/base/fatal_error.h"
#include "engine/host/system_clock.h"
#include "support/child_process.h"

namespace Glimmet::Bench {
namespace {

// Each field gets its own median, so the four figures returned may come from different runs.
// Asking for 7 rounds starts the program 8 times.
Floor MeasureFloor(int rounds) {
  // The first run fills the file cache and the graphics driver's shader cache.
  RunFloorProgram();
  std::vector<Floor> floors(rounds);
  std::ranges::generate(floors, RunFloorProgram);
  const auto medianOf = [&](double Floor::* field) {
    std::vector<double> values;
    for (const Floor& floor : floors) values.push_back(floor.*field);
    return Median(values);
  };
  return {medianOf(&Floor::firstFrameMs), medianOf(&Floor::frameMs), medianOf(&Floor::uploadMs),
          medianOf(&Floor::residentMb)};
}

void PrintRow(std::string_view measure, double value, std::string_view unit, std::string_view verdict, bool isMissed) {
  fmt::print("{:<50}{:9.3f} {:<4}{}{}\n", measure, value, unit, verdict, isMissed ? "  MISSED" : "");
  // Shows each row as soon as it is measured, also when the output goes to a pipe or a file.
  std::fflush(stdout);
}

}  // namespace

// The clock starts before the process does, so the first frame includes the launch. Other lines
// ahead of "shown" are skipped, and an empty one ends the wait. A program that stopped early is
// noticed when its three figures cannot be read, and that throws.
Floor RunFloorProgram() {
  const SystemClock clock;
  const double begin = clock.RealSeconds();
  ChildProcess program({GLIMMET_PROGRAMS "/bench-floor"});
  std::string line = program.ReadLine();
  while (!line.empty() && line != "shown") line = program.ReadLine();
  Floor floor{.firstFrameMs = (clock.RealSeconds() - begin) * 1000};
  if (!(std::istringstream(program.ReadLine()) >> floor.frameMs >> floor.uploadMs >> floor.residentMb)) {
    throw FatalError("bench-floor failed");
  }
  return floor;
}

// The unrounded ratio decides. 12 ms on a base of 10 with a target of 1.15 prints "= 1.20 x 10.00,
// target 1.15 x" and is marked as missed; a ratio equal to the target passes.
void ReportRatio(std::string_view measure, double value, std::string_view unit, double base, double targetRatio) {
  const double ratio = value / base;
  PrintRow(measure, value, unit, fmt::format("= {:.2f} x {:.2f}, target {:.2f} x", ratio, base, targetRatio),
           ratio > targetRatio);
}

// For costs that add to the floor instead of scaling with it: 95 MB on a base of 40 prints "= 40
// +55, target +60" and passes.
void ReportExcess(std::string_view measure, double value, std::string_view unit, double base, double targetExcess) {
  const double excess = value - base;
  PrintRow(measure, value, unit, fmt::format("= {:.0f} {:+.0f}, target {:+.0f}", base, excess, targetExcess),
           excess > targetExcess);
}

// Takes a copy because it sorts. The list must not be empty; with an even count the upper of the
// two middle values is returned, so {1, 2, 3, 4} gives 3.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace Glimmet::Bench

int main(int argc, char** argv) {
  using namespace Glimmet::Bench;
  return Glimmet::App::ExitStatusOf([&] {
    std::vector<std::string_view> words(argv + 1, argv + argc);
    // Taken out before the parts are looked at, so that "--short" alone still leaves the list
    // empty and runs every part.
    const bool isShort = std::erase(words, "--short") > 0;
    const auto isAsked = [&](std::string_view part) { return words.empty() || std::ranges::count(words, part) > 0; };
    const Run run{MeasureFloor(isShort ? 1 : 7), isShort};
    fmt::print("floor: first frame {:.0f} ms, frame {:.2f} ms, picture upload {:.1f} ms, {:.0f} MB\n",
               run.floor.firstFrameMs, run.floor.frameMs, run.floor.uploadMs, run.floor.residentMb);
    if (isAsked("start")) MeasureStartUp(run);
    if (isAsked("play")) MeasurePlay(run);
    if (isAsked("growth")) MeasureGrowth(run);
    if (isAsked("json")) MeasureJson();
  });
}

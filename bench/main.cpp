#include <sstream>

#include <fmt/format.h>

#include "app/command_line.h"
#include "bench/benchmarks.h"
#include "engine/base/fatal_error.h"
#include "engine/host/system_clock.h"
#include "support/child_process.h"

namespace Glimmet::Bench {
namespace {

Floor MeasureFloor() {
  const SystemClock clock;
  const double begin = clock.RealSeconds();
  ChildProcess program({GLIMMET_PROGRAMS "/bench-floor"});
  std::string line = program.ReadLine();
  while (!line.empty() && line != "shown") line = program.ReadLine();
  Floor floor{.firstFrameMs = (clock.RealSeconds() - begin) * 1000};
  if (!(std::istringstream(program.ReadLine()) >> floor.frameMs >> floor.uploadMs >> floor.residentBytes)) {
    throw FatalError("bench-floor failed");
  }
  return floor;
}

}  // namespace

void Report(std::string_view measure, double value, std::string_view unit, double floorValue, double targetRatio) {
  const double ratio = value / floorValue;
  fmt::print("{:<44}{:9.3f} {:<3}{:6.2f} x floor, target {:.2f}{}\n", measure, value, unit, ratio, targetRatio,
             ratio > targetRatio ? "  MISSED" : "");
}

}  // namespace Glimmet::Bench

int main(int argc, char** argv) {
  using namespace Glimmet::Bench;
  return Glimmet::App::ExitStatusOf([&] {
    // The first run fills the file cache and the graphics driver's shader cache.
    MeasureFloor();
    const Run run{MeasureFloor(), argc > 1 && std::string_view(argv[1]) == "--short"};
    fmt::print("floor: first frame {:.0f} ms, frame {:.2f} ms, picture upload {:.1f} ms, {:.0f} MB\n",
               run.floor.firstFrameMs, run.floor.frameMs, run.floor.uploadMs, run.floor.residentBytes / 1e6);
    MeasureStartUp(run);
    MeasureDrawing(run);
    MeasureJson(run);
  });
}

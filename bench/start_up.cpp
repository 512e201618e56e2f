#include <algorithm>
#include <vector>

#include "bench/benchmarks.h"
#include "engine/base/fatal_error.h"
#include "engine/host/system_clock.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Glimmet::Bench {
namespace {

double MillisecondsToSplash(const TempFolder& folder) {
  const SystemClock clock;
  const double begin = clock.RealSeconds();
  ChildProcess driver({GLIMMET_PROGRAMS "/glimmet-drive", "--real-time", "--data-dir", folder.Path()});
  driver.Write("step 1\n");
  for (std::string line; (line = driver.ReadLine()) != R"({"ok":true})";) {
    if (line.empty()) throw FatalError("glimmet-drive did not start");
  }
  return (clock.RealSeconds() - begin) * 1000;
}

}  // namespace

void MeasureStartUp(const Run& run) {
  const TempFolder folder;
  std::vector<double> times(run.isShort ? 1 : 7);
  for (double& time : times) time = MillisecondsToSplash(folder);
  std::ranges::sort(times);
  Report("process start to the splash", times[times.size() / 2], "ms", run.floor.firstFrameMs, 1.5);
}

}  // namespace Glimmet::Bench

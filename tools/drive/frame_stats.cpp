/*
 * Keeps the time of each frame to answer percentiles on demand, and reads the process's resident
 * memory from the kernel.
 */
#include "drive/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <unistd.h>

namespace Glimmet::Drive {

void FrameStats::Add(float milliseconds, int drawCalls) {
  times.push_back(milliseconds);
  drawn += drawCalls > 0;
  mostDrawCalls = std::max(mostDrawCalls, drawCalls);
}

float FrameStats::Percentile(double share) const {
  if (times.empty()) return 0;
  std::vector<float> sorted = times;
  // With 5 times and a share of 0.5, ceil(2.5) - 1 is index 2, the middle one.
  const auto rank = sorted.begin() + std::max<ptrdiff_t>(std::ceil(share * sorted.size()) - 1, 0);
  std::ranges::nth_element(sorted, rank);
  return *rank;
}

size_t ResidentBytes() {
  size_t total = 0;
  size_t resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace Glimmet::Drive

#pragma once

/// Every figure is a ratio to the floor, a bare program measured in the same run, so that it means the same on a fast
/// machine and on a slow one.

#include <string_view>

namespace Glimmet::Bench {

struct Floor {
  double firstFrameMs = 0;
  double frameMs = 0;
  double uploadMs = 0;
  double residentBytes = 0;
};

struct Run {
  Floor floor;
  /// Only long enough to show that the benchmarks work.
  bool isShort = false;
};

/// Prints one row. A missed target is marked and fails nothing: the machine may just have been busy.
void Report(std::string_view measure, double value, std::string_view unit, double floorValue, double targetRatio);

void MeasureStartUp(const Run& run);
void MeasureDrawing(const Run& run);
void MeasureJson(const Run& run);

}  // namespace Glimmet::Bench

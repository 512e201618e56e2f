#pragma once

/// Every figure is set against the floor, a bare program measured in the same run, so that it means the same on a fast
/// machine and on a slow one.

#include <string_view>
#include <vector>

namespace Glimmet::Bench {

struct Floor {
  double firstFrameMs = 0;
  double frameMs = 0;
  double uploadMs = 0;
  double residentMb = 0;
};

struct Run {
  Floor floor;
  /// Only long enough to show that the benchmarks work.
  bool isShort = false;
};

Floor RunFloorProgram();

/// Each prints one row. A missed target is marked and fails nothing: the machine may just have been busy.
void ReportRatio(std::string_view measure, double value, std::string_view unit, double base, double targetRatio);
void ReportExcess(std::string_view measure, double value, std::string_view unit, double base, double targetExcess);

double Median(std::vector<double> values);

void MeasureStartUp(const Run& run);
void MeasurePlay(const Run& run);
void MeasureGrowth(const Run& run);
void MeasureJson();

}  // namespace Glimmet::Bench

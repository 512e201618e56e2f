#pragma once

#include <string_view>

namespace Glimmet::Pexo {

/// A stored mean of durations, with the stored count of its samples. `mean()` reads it.
struct RunningMean {
  float operator()() const;
  /// A negative sample stands for a time that could not be measured, and is ignored.
  void AddSample(float seconds) const;

  std::string_view meanKey;
  std::string_view countKey;
  /// How the log calls it; empty for a mean that is not logged.
  std::string_view logName;
  bool ignoresZero = false;
  /// For the second of two means with one count, which the first has just raised.
  bool sharesCount = false;
  /// Takes the samples of a version's first session in place of this one.
  const RunningMean* firstSessionMean = nullptr;
};

}  // namespace Glimmet::Pexo

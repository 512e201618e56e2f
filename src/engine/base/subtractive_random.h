#pragma once

#include <array>
#include <cstdint>

namespace Glimmet {

/// Knuth's subtractive generator, fixed bit for bit: one seed gives one sequence on every device and in every version.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  /// From 0 up to but not including `count`.
  int Next(int count) { return static_cast<int>(Sample() * count); }
  /// `max` is excluded.
  int Next(int min, int max) { return min + Next(max - min); }

 private:
  static constexpr int kWords = 55;
  static constexpr int kLag = 21;

  double Sample();

  /// Entry 0 is unused.
  std::array<int32_t, kWords + 1> table{};
  int first = 0;
  int second = kLag;
};

}  // namespace Glimmet

#pragma once

#include <array>
#include <cstdint>

namespace Glimmet::Pexo {

/// The generator behind the explorer order and its choice of differences. Every device must draw the same numbers, so
/// the arithmetic is fixed bit for bit.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  /// From 0 up to but not including `bound`.
  int Next(int bound) { return static_cast<int>(Sample() * bound); }
  int Next(int min, int bound) { return Next(bound - min) + min; }

 private:
  static constexpr int kWords = 55;

  int32_t Draw();
  double Sample();

  /// Entry 0 is not used.
  std::array<int32_t, kWords + 1> table{};
  int p = 0;
  int q = 21;
};

}  // namespace Glimmet::Pexo

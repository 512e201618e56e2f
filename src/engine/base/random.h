#pragma once

#include <cstdint>

namespace Glimmet {

/// The application's shared random numbers. The host seeds them, and one seed gives one sequence everywhere.
/// Main thread only, and not for secrets.
class Random {
 public:
  static void Seed(uint64_t seed);

  static uint64_t Bits();
  /// From 0 up to but not including 1.
  static float Value();
  static float Range(float min, float max);
  /// `max` is excluded; gives `min` when the range is empty.
  static int Range(int min, int max);
};

}  // namespace Glimmet

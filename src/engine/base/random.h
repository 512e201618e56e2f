#pragma once

#include <cstdint>
#include <string>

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
  /// A version-4 GUID in lower-case hexadecimal, such as "3f2b8c1e-9d4a-4e7f-b2c5-0a1d6e8f9b3c".
  static std::string Guid();
};

}  // namespace Glimmet

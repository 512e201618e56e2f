#pragma once

#include <cstdint>

namespace Glimmet::Vorn::Ostrel::Tools {

/// A small, fast, seedable generator: PCG32 on its default stream. One instance serves one thread.
class PCGRandom {
 public:
  /// Seeded differently each time.
  PCGRandom() { Initialize(GuidBasedSeed(), SHIFTED_INCREMENT); }
  explicit PCGRandom(int seed) { Initialize(static_cast<uint64_t>(int64_t{seed}), SHIFTED_INCREMENT); }

  /// The calling thread's own instance.
  static PCGRandom& Default();

  /// From `min` upwards by the distance to `max`. Here and below the far end is reached by one draw in four billion.
  int NextInt(int min, int max);
  uint32_t NextUInt(uint32_t max);
  /// From 0 to 1, in steps of a ten-thousandth.
  float NextPercentage();

 private:
  static constexpr uint64_t MULTIPLIER = 6364136223846793005;
  static constexpr uint64_t SHIFTED_INCREMENT = 721347520444481703;
  static constexpr double NORMALIZER_CONSTANT = 2.3283064370807974e-10;
  static constexpr int PERCENTAGE_RESOLUTION = 10000;

  static uint64_t GuidBasedSeed();
  void Initialize(uint64_t seed, uint64_t initSequence);
  uint32_t NextUInt32();

  uint64_t state = 0;
  uint64_t increment = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

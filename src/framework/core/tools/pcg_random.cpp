#include "framework/core/tools/pcg_random.h"

#include <bit>
#include <cstdlib>
#include <random>

#include "engine/base/time/clock.h"

namespace Glimmet::Vorn::Ostrel::Tools {

PCGRandom& PCGRandom::Default() {
  thread_local PCGRandom instance;
  return instance;
}

int PCGRandom::NextInt(int min, int max) {
  const auto range = static_cast<uint32_t>(std::abs(int64_t{max} - min));
  return static_cast<int>(static_cast<uint32_t>(min) + NextUInt(range));
}

uint32_t PCGRandom::NextUInt(uint32_t max) {
  return static_cast<uint32_t>(NextUInt32() * NORMALIZER_CONSTANT * max);
}

float PCGRandom::NextPercentage() {
  return static_cast<float>(NextInt(0, PERCENTAGE_RESOLUTION)) / PERCENTAGE_RESOLUTION;
}

uint64_t PCGRandom::GuidBasedSeed() {
  // The engine's generator belongs to the main thread, and this runs on any.
  std::random_device entropy;
  const auto half = [&] { return static_cast<uint32_t>(Clock::Current().UtcTicks()) ^ entropy(); };
  return uint64_t{half()} << 32 | half();
}

void PCGRandom::Initialize(uint64_t seed, uint64_t initSequence) {
  increment = initSequence * 2 + 1;
  state = (seed + increment) * MULTIPLIER + increment;
}

uint32_t PCGRandom::NextUInt32() {
  const uint64_t old = state;
  state = old * MULTIPLIER + increment;
  return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

/*
 * Fills a table of 55 words from the seed, then makes each draw by subtracting one entry from
 * another and storing the result, so later draws build on earlier ones.
 */
#include "game/levels/lists/subtractive_random.h"

#include <cstdlib>
#include <limits>

namespace Glimmet::Pexo {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;
constexpr int kScatter = 21;
constexpr int kLag = 30;
constexpr int kWarmUpRounds = 4;

// Subtracts as unsigned, because signed overflow is undefined in C++.
int32_t WrappingDifference(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) {
  return value < 0 ? value + kModulus : value;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // `std::abs` would overflow on the lowest seed, so the modulus stands in for it.
  int32_t previous = kSeedBase - (seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed));
  int32_t next = 1;
  table[kWords] = previous;
  for (int i = 1; i < kWords; ++i) {
    // 21 and 55 share no factor, so entries 1 to 54 are each filled once: 21, 42, 8 and so on.
    int32_t& word = table[kScatter * i % kWords];
    word = next;
    next = Lifted(WrappingDifference(previous, next));
    previous = word;
  }
  for (int round = 0; round < kWarmUpRounds; ++round) {
    for (int i = 1; i <= kWords; ++i) table[i] = Lifted(WrappingDifference(table[i], table[1 + (i + kLag) % kWords]));
  }
}

int32_t SubtractiveRandom::Draw() {
  p = p % kWords + 1;
  q = q % kWords + 1;
  const int32_t difference = WrappingDifference(table[p], table[q]);
  // Stays below the modulus, so that `Sample` stays below 1.
  table[p] = difference == kModulus ? kModulus - 1 : Lifted(difference);
  return table[p];
}

double SubtractiveRandom::Sample() {
  // Dividing would round differently.
  constexpr double kUnit = 1.0 / kModulus;
  return Draw() * kUnit;
}

}  // namespace Glimmet::Pexo

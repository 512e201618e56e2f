#include "engine/base/subtractive_random.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Glimmet {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;

/// Subtracts in 32 bits, and lifts a negative result by the modulus.
int32_t Difference(int32_t minuend, int32_t subtrahend) {
  const auto difference = static_cast<int32_t>(int64_t{minuend} - subtrahend);
  return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  int32_t previous = kSeedBase - (seed < -kModulus ? kModulus : std::abs(seed));
  int32_t current = 1;
  table[kWords] = previous;
  for (int step = 1; step < kWords; ++step) {
    table[kLag * step % kWords] = current;
    previous = std::exchange(current, Difference(previous, current));
  }
  for (int round = 0; round < kWarmUpRounds; ++round) {
    for (int word = 1; word <= kWords; ++word) {
      table[word] = Difference(table[word], table[1 + (word + kWarmUpLag) % kWords]);
    }
  }
}

double SubtractiveRandom::Sample() {
  first = first % kWords + 1;
  second = second % kWords + 1;
  const int32_t draw = Difference(table[first], table[second]);
  table[first] = draw == kModulus ? kModulus - 1 : draw;
  return table[first] * (1.0 / kModulus);
}

}  // namespace Glimmet

/*
 * Steps a 48-bit state by multiply and add, and cuts its top bits into numbers that NextInt bounds
 * without favouring any remainder.
 */
#include "brask/tools/random_java.h"

#include <limits>
#include <stdexcept>

namespace Glimmet::Vorn::Brask::Tools {
namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66D;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;

}  // namespace

RandomJava::RandomJava(uint64_t seed) : _seed((seed ^ kMultiplier) & kMask) {}

int RandomJava::Next(int bits) {
  _seed = (_seed * kMultiplier + kIncrement) & kMask;
  return static_cast<int>(static_cast<int64_t>(_seed >> (48 - bits)));
}

int RandomJava::NextInt(int n) {
  if (n <= 0) throw std::invalid_argument("n must be positive");
  if ((n & -n) == n) return static_cast<int>((int64_t{n} * Next(31)) >> 31);
  int64_t bits = 0;
  int64_t value = 0;
  // Redraws from the incomplete last block, which would favour small remainders: for n = 3 the
  // draws 2147483646 and 2147483647 are refused.
  do {
    bits = Next(31);
    value = bits % n;
  } while (bits - value + (n - 1) > std::numeric_limits<int32_t>::max());
  return static_cast<int>(value);
}

}  // namespace Glimmet::Vorn::Brask::Tools

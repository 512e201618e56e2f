#pragma once

/// The seedable 48-bit linear congruential generator behind Brask's shuffles. One seed gives one sequence on every
/// machine, so a seeded shuffle of a list is the same wherever it runs. Not for secrets.

#include <cstdint>

namespace Glimmet::Vorn::Brask::Tools {

class RandomJava {
 public:
  explicit RandomJava(uint64_t seed);

  /// From 0 up to but not including `n`; throws std::invalid_argument unless `n` is positive.
  int NextInt(int n);
  /// The top `bits` of the next state.
  int Next(int bits);

 private:
  uint64_t _seed;
};

}  // namespace Glimmet::Vorn::Brask::Tools

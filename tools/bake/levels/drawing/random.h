#pragma once

#include <cstdint>
#include <string_view>

namespace Glimmet::Bake {

/// A random sequence that depends on its seed alone, whatever the standard library.
class Random {
 public:
  explicit Random(std::string_view seed) {
    for (const char letter : seed) state = (state ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
  }

  double Between(double low, double high) {
    state = state * 6364136223846793005 + 1442695040888963407;
    const uint64_t mixed = (state ^ state >> 31) * 0xbf58476d1ce4e5b9;
    return low + (high - low) * static_cast<double>(mixed >> 11) * 0x1p-53;
  }

  size_t Below(size_t count) { return static_cast<size_t>(Between(0, static_cast<double>(count))); }

 private:
  uint64_t state = 0xcbf29ce484222325;
};

}  // namespace Glimmet::Bake

#include "engine/base/random.h"

#include <string_view>

#include "engine/base/math.h"
#include "engine/base/statics.h"

namespace Glimmet {
namespace {

Slot<uint64_t> state;

/// The version digit is fixed, and `y` takes one of the variant's four digits.
constexpr std::string_view kGuidPattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

}  // namespace

void Random::Seed(uint64_t seed) {
  *state = seed;
}

// SplitMix64: the standard library's distributions differ between implementations.
uint64_t Random::Bits() {
  uint64_t bits = *state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float Random::Value() {
  return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
  return Lerp(min, max, Value());
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

std::string Random::Guid() {
  std::string guid(kGuidPattern);
  for (char& place : guid) {
    if (place != 'x' && place != 'y') continue;
    const std::string_view digits = place == 'x' ? "0123456789abcdef" : "89ab";
    place = digits[Bits() % digits.size()];
  }
  return guid;
}

}  // namespace Glimmet

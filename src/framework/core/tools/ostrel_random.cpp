#include "framework/core/tools/ostrel_random.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/subtractive_random.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr std::string_view kCharacters = "abcdef0123456789";

/// `draw(count)` gives an index below `count`.
template <class Draw>
std::string MakeHash(uint32_t length, Draw draw) {
  std::string hash(length, ' ');
  std::ranges::generate(hash, [&] { return kCharacters[draw(static_cast<int>(kCharacters.size()))]; });
  return hash;
}

}  // namespace

std::string OstrelRandom::GetHash(uint32_t length) {
  return MakeHash(length, [](int count) { return Random::Range(0, count); });
}

std::string OstrelRandom::GetHash(uint32_t length, int seed) {
  SubtractiveRandom random(seed);
  return MakeHash(length, [&](int count) { return random.Next(count); });
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

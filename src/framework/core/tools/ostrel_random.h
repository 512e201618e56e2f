#pragma once

#include <cstdint>
#include <string>

namespace Glimmet::Vorn::Ostrel::Tools {

/// Random texts of lower-case hexadecimal digits. They are not fit for secrets.
class OstrelRandom {
 public:
  /// From the engine's generator; main thread only.
  static std::string GetHash(uint32_t length);
  /// One seed gives one text.
  static std::string GetHash(uint32_t length, int seed);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Tools {

/// The locale that the device's settings give.
class PreciseLocale {
 public:
  /// An upper-case country code.
  static std::string GetRegion();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

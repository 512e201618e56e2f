#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Tools {

/// The locale that the device's settings give. Each call asks the platform anew.
class PreciseLocale {
 public:
  /// A two-letter country code; compare it ignoring case.
  static std::string GetRegion();
  static std::string GetLanguage();
  static std::string GetLanguageID();
  static std::string GetCurrencyCode();
  static std::string GetCurrencySymbol();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

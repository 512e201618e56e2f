/*
 * Puts five locale questions into an abstract interface, and answers them in one implementation
 * with fixed values that do not depend on the device.
 */
#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service behind `PreciseLocale`.
class BasePreciseLocale {
 public:
  virtual ~BasePreciseLocale() = default;
  virtual std::string GetRegion() const = 0;
  virtual std::string GetLanguage() const = 0;
  virtual std::string GetLanguageID() const = 0;
  virtual std::string GetCurrencyCode() const = 0;
  virtual std::string GetCurrencySymbol() const = 0;
};

/// The United States, in English.
class PreciseLocalePlaceholder final : public BasePreciseLocale {
 public:
  std::string GetRegion() const override { return "US"; }
  std::string GetLanguage() const override { return "en"; }
  // The language and the region above joined by an underscore, "en" and "US"; change the three
  // together.
  std::string GetLanguageID() const override { return "en_US"; }
  std::string GetCurrencyCode() const override { return "USD"; }
  std::string GetCurrencySymbol() const override { return "$"; }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

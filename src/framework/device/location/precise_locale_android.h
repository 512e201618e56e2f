#pragma once

#include "framework/device/location/base_precise_locale.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The locale plug-in's static answers. A missing plug-in fails towards the caller.
class PreciseLocaleAndroid final : public BasePreciseLocale {
 public:
  std::string GetRegion() const override;
  std::string GetLanguage() const override;
  std::string GetLanguageID() const override;
  std::string GetCurrencyCode() const override;
  std::string GetCurrencySymbol() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

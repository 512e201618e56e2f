#pragma once

#include <set>
#include <string>

#include "framework/device/location/geo_location.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// The platform's side of `GdprManager`: where the own popup applies, and the one popup object.
class BaseGdprManager {
 public:
  /// The countries whose players the popup asks, in upper case.
  static const std::set<std::string, std::less<>>& GDPRCountries();

  virtual ~BaseGdprManager() = default;

  /// In one of the countries, or in California. The country's case counts.
  virtual bool IsGDPRApplicable(const Tools::LocationData& location) const;
  /// Does nothing while a popup is open.
  virtual void OpenPopup();
  /// The popup goes on a later frame.
  virtual void ClosePopup();
};

/// A platform where the popup never applies; asked for it, it still opens.
class GdprManagerPlaceholder final : public BaseGdprManager {
 public:
  bool IsGDPRApplicable(const Tools::LocationData& /*location*/) const override { return false; }
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

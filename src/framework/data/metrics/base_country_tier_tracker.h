#pragma once

#include <map>
#include <string_view>

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// The platform service that sorts the player's country into a value tier, and reports it once for each install.
class BaseCountryTierTracker {
 public:
  virtual ~BaseCountryTierTracker() = default;

  virtual void Init() = 0;

 protected:
  /// The tier by lower-case country code, 3 being the best. A country that is not listed has none.
  static const std::map<std::string_view, int>& CountryData();

  static void SetEventSent();
  static bool IsEventSent();
};

/// For a platform that has no tracker of its own.
class CountryTierTrackerPlaceholder final : public BaseCountryTierTracker {
 public:
  void Init() override {}
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

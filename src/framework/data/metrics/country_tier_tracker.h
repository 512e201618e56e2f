#pragma once

#include "framework/core/locator/reflection_helper.h"
#include "framework/data/metrics/base_country_tier_tracker.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// Starts the platform's tracker of country tiers.
class CountryTierTracker {
 public:
  static void Init() { Core::Internal::ReflectionHelper::SharedInstance<BaseCountryTierTracker>().Init(); }
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

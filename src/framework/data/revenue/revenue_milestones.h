#pragma once

// The events that tell the services that an install's revenue has passed one of the thresholds in `OstrelData`.

#include <string_view>

#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// One addition to a ledger's total.
struct RevenueStep {
  float newTotal = 0;
  float added = 0;

  float Previous() const { return newTotal - added; }
  bool Reaches(float threshold) const { return Previous() < threshold && threshold <= newTotal; }
  /// Never for a step of 0 or less.
  bool ReachesMultipleOf(float step) const;
};

void CheckRevenueEvents(RevenueStep step, bool hasRewardedRevenue);

/// The thresholds go by name, and `suffix` ends each event's name.
void CheckEqualizedRevenueEvents(RevenueStep step, const Tools::StrFloatDict& analyticsLevels,
                                 const Tools::StrFloatDict& attributionLevels, std::string_view suffix);

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

/*
 * Compares one addition to a revenue total with lists of thresholds and sends an event for those
 * that it passes. The caller has to add the amount to its ledger first, since a step holds the new
 * total and works out the previous one. Nothing is remembered here between calls.
 */
#include "framework/data/revenue/revenue_milestones.h"

#include <cmath>

#include "engine/base/strings/number_text.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/social/facebook_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

using Send = void (*)(const std::string& eventName);

// Names an amount without a decimal point: 1.5 dollars become "150".
std::string Cents(float dollars) {
  return FixedText(RoundHalfEven(dollars * 100), 0);
}

// With thresholds of 0.5 and 1, a step from 0.4 to 1.2 sends both Revenue_Reached_50 and
// Revenue_Reached_100.
void SendReached(RevenueStep step, const std::vector<float>& thresholds, Send send, std::string_view suffix = "") {
  for (const float threshold : thresholds) {
    if (step.Reaches(threshold)) send(fmt::format("Revenue_Reached_{}{}", Cents(threshold), suffix));
  }
}

void SendReached(RevenueStep step, const Tools::StrFloatDict& thresholds, Send send, std::string_view suffix) {
  for (const auto& [name, threshold] : thresholds) {
    if (step.Reaches(threshold)) send(fmt::format("Revenue_Reached_{}{}", name, suffix));
  }
}

// Returns the names instead of sending them, because the analytics event also carries the total as
// a parameter.
std::vector<std::string> RecurredEvents(RevenueStep step, const std::vector<float>& amounts) {
  std::vector<std::string> names;
  for (const float amount : amounts) {
    if (step.ReachesMultipleOf(amount)) names.push_back("Revenue_Recurred_" + Cents(amount));
  }
  return names;
}

}  // namespace

bool RevenueStep::ReachesMultipleOf(float step) const {
  // For a step of 5, going from 9 to 11 raises the whole quotient from 1 to 2, so 10 was reached.
  // Going from 4 to 16 passes three multiples but still gives one event. The test for a positive
  // step also prevents a division by zero.
  return step > 0 && std::trunc(Previous() / step) < std::trunc(newTotal / step);
}

void CheckRevenueEvents(RevenueStep step, bool hasRewardedRevenue) {
  const Core::OstrelData& data = Core::OstrelData::Instance();
  SendReached(step, data.FirebaseRevenueEventLevels, Analytics::LogEvent);
  SendReached(step, data.FacebookRevenueEventLevels, FacebookSDK::LogEvent);
  SendReached(step, data.AppsflyerRevenueEventLevels, AppsFlyer::LogEvent);

  for (const std::string& name : RecurredEvents(step, data.FirebaseRecurringRevenueEventLevels)) {
    Analytics::LogEvent(name, {{"revenue", step.newTotal}});
  }
  for (const std::string& name : RecurredEvents(step, data.AppsflyerRecurringRevenueEventLevels)) {
    AppsFlyer::LogEvent(name);
  }

  // The "_Rwd" events come on top of those above and have their own threshold lists.
  if (!hasRewardedRevenue) return;
  SendReached(step, data.FirebaseRevenueWithRewardedEventLevels, Analytics::LogEvent, "_Rwd");
  SendReached(step, data.AppsflyerRevenueWithRewardedEventLevels, AppsFlyer::LogEvent, "_Rwd");
}

void CheckEqualizedRevenueEvents(RevenueStep step, const Tools::StrFloatDict& analyticsLevels,
                                 const Tools::StrFloatDict& attributionLevels, std::string_view suffix) {
  SendReached(step, analyticsLevels, Analytics::LogEvent, suffix);
  SendReached(step, attributionLevels, AppsFlyer::LogEvent, suffix);
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

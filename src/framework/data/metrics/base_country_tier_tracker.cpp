/*
 * Supplies what the platform trackers share: the table of country tiers and a stored flag that
 * outlasts a restart, by which a tracker can tell that its event has gone out.
 */
#include "framework/data/metrics/base_country_tier_tracker.h"

#include "engine/store/store.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

constexpr std::string_view kEventSentKey = "OSK.CountryTier.EventSent";

}  // namespace

const std::map<std::string_view, int>& BaseCountryTierTracker::CountryData() {
  // Built on the first call and then shared. The keys view string literals, so they never dangle.
  static const std::map<std::string_view, int> tiers{
      {"us", 3}, {"au", 2}, {"at", 2}, {"ca", 2}, {"de", 2}, {"nz", 2}, {"ch", 2}, {"gb", 2}, {"be", 1},
      {"dk", 1}, {"fi", 1}, {"fr", 1}, {"is", 1}, {"ie", 1}, {"jp", 1}, {"lu", 1}, {"mq", 1}, {"nl", 1},
      {"no", 1}, {"ru", 1}, {"sg", 1}, {"za", 1}, {"kr", 1}, {"se", 1}, {"ae", 1}};
  return tiers;
}

void BaseCountryTierTracker::SetEventSent() {
  Store::SetInt(kEventSentKey, 1);
}

bool BaseCountryTierTracker::IsEventSent() {
  // Exactly 1 counts as sent, the value that `SetEventSent` writes.
  return Store::GetInt(kEventSentKey) == 1;
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

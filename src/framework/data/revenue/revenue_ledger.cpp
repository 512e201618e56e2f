/*
 * Keeps a ledger's figures both in memory, for quick sums, and in the store, with one key for each
 * revenue type and suffix.
 */
#include "framework/data/revenue/revenue_ledger.h"

#include <algorithm>

#include "engine/store/store.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

// Purchases have a key pattern of their own: with the suffix "_Eq0" theirs is
// "OSK.TotalMoneySpent_Eq0".
std::string KeyOf(RevenueType type, std::string_view suffix) {
  return type == RevenueType::IAP ? fmt::format("OSK.TotalMoneySpent{}", suffix)
                                  : fmt::format("OSK.AdRevenue.{}{}", type, suffix);
}

}  // namespace

RevenueLedger::RevenueLedger(std::string_view suffix) : suffix(suffix) {
  for (const RevenueType type : EnumValues<RevenueType>()) figures[type] = Recorded(type, suffix);
}

float RevenueLedger::Recorded(RevenueType type, std::string_view suffix) {
  return Store::GetFloat(KeyOf(type, suffix));
}

// Refreshes only the figure of this type; the others stay as loaded or last added to. A negative
// stored figure counts as 0.
void RevenueLedger::Add(RevenueType type, float revenue) {
  // From the store, which the cloud copy may have changed since the figures were loaded.
  figures[type] = std::max(0.0F, Recorded(type, suffix)) + revenue;
  Store::SetFloat(KeyOf(type, suffix), figures[type]);
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

/*
 * Keeps two parallel lists, day numbers and revenues, in which equal positions belong together, so
 * they are loaded, saved, extended and trimmed as a pair.
 */
#include "framework/data/revenue/revenue_history.h"

#include "engine/store/store.h"
#include "framework/data/read_json.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

constexpr std::string_view kDaysKey = "OSK.UserClass.Days";
constexpr std::string_view kRevenuesKey = "OSK.UserClass.Revenue";
constexpr int kEarlierDaysKept = 8;

}  // namespace

void RevenueHistory::Load() {
  days = ReadStoredJson<std::vector<int>>(kDaysKey);
  revenues = ReadStoredJson<std::vector<float>>(kRevenuesKey);
  if (days.size() != revenues.size()) *this = {};
}

void RevenueHistory::Save() const {
  Store::SetString(kDaysKey, Tools::OstrelJson::Serialize(days));
  Store::SetString(kRevenuesKey, Tools::OstrelJson::Serialize(revenues));
}

void RevenueHistory::EvaluateNewDay(int today) {
  // The same day, or an earlier one after the clock was set back, opens no entry, which keeps the
  // days ascending.
  if (!days.empty() && days.back() >= today) return;
  days.push_back(today);
  revenues.push_back(0);
  // On day 10 this drops the days before 2. It stops at the latest at today's entry, so the lists
  // never end up empty.
  while (days.front() < today - kEarlierDaysKept) {
    days.erase(days.begin());
    revenues.erase(revenues.begin());
  }
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

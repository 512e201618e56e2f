/*
 * Supplies the two sources of cloud-save rules: the game's own configuration, loaded once from a
 * resource and then shared, and the framework's built-in tables. One table gives the type, upload
 * priority and range of a tracked key, the other says how a cloud value is merged with the local
 * one. Both tables cover the same set of keys and are built afresh on each call, so a caller may
 * change its copy freely. A key added to one needs an entry in the other.
 */
#include "framework/device/cloud/cloud_prefs_config.h"

#include <array>
#include <optional>

#include "engine/base/statics.h"
#include "engine/store/store.h"
#include "framework/core/config/config_asset.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {
namespace {

constexpr KeyConfig kStringSecondary{DataType::String, UpdatePriority::Secondary};
constexpr KeyConfig kStringPrimary{DataType::String, UpdatePriority::Primary};
constexpr KeyConfig kIntPrimary{DataType::Int, UpdatePriority::Primary};
constexpr KeyConfig kFloatSecondary{DataType::Float, UpdatePriority::Secondary};
/// The counters that the framework reads as counts.
constexpr KeyConfig kCountSecondary{DataType::Int, UpdatePriority::Secondary, 0, Glimmet::Store::kMostCount};
constexpr KeyConfig kCountPrimary{DataType::Int, UpdatePriority::Primary, 0, Glimmet::Store::kMostCount};
/// The user group is a number below 100.
constexpr KeyConfig kGroup{DataType::Int, UpdatePriority::Secondary, 0, 99};

/// The counters and ledgers are kept by the ad type's number in older data and by its name in what the analytics and
/// revenue services write now; both are carried.
constexpr std::array<std::string_view, 6> kAdTypeSuffixes = {"0", "1", "2", "Banner", "Inter", "Rewarded"};

// The ad-type keys are plain concatenations: "OSK.AdRevenue." with "Inter" gives
// "OSK.AdRevenue.Inter". The dot belongs to the prefix, so a prefix without it would address
// another entry.
std::string Suffixed(std::string_view key, std::string_view suffix) {
  return std::string(key) + std::string(suffix);
}

}  // namespace

const CloudPrefsConfig* CloudPrefsConfig::Instance() {
  // A reference to the shared slot, so that the load below fills it for later calls too.
  std::optional<CloudPrefsConfig>& loaded = Static<std::optional<CloudPrefsConfig>>();
  if (!loaded) {
    try {
      // The assignment happens only once the load has returned, so an exception leaves the slot
      // empty.
      loaded = Core::Internal::LoadAsset<CloudPrefsConfig>("CloudPrefsConfig");
    } catch (const std::exception& error) {
      Core::Log::Error(Core::Internal::Tag::CLOUD, error.what());
    }
  }
  // The pointer leads into the shared slot, which keeps ownership; callers must not delete it.
  return loaded ? &*loaded : nullptr;
}

KeyConfigDict GetOstrelKeyConfigs() {
  KeyConfigDict keys;
  keys["OSK.UserProperties"] = kStringSecondary;
  keys["OSK.ExtraProperties"] = kStringSecondary;
  for (const std::string_view suffix : kAdTypeSuffixes)
    keys[Suffixed("OSK.ImpressionCount.", suffix)] = kCountSecondary;
  keys["OSK.TotalMoneySpent"] = kFloatSecondary;
  for (const std::string_view suffix : kAdTypeSuffixes) keys[Suffixed("OSK.AdRevenue.", suffix)] = kFloatSecondary;
  keys["OSK.IAP.LastPurchase"] = kStringPrimary;
  keys["OSK.IAP.PurchaseCount"] = kCountPrimary;
  keys["OSK.ExpiredSubscriptions"] = kStringPrimary;
  keys["OSK.SessionCount"] = kCountPrimary;
  keys["OSK.ActiveDayCount"] = kCountPrimary;
  keys["OSK.LastUserDay"] = kIntPrimary;
  keys["OSK.FirstOpen"] = kStringSecondary;
  keys["OSK.Group"] = kGroup;
  keys["OSK.Progress"] = kCountSecondary;
  keys["OSK.CrossPromotionRewards"] = kStringPrimary;
  return keys;
}

SerializableDictionary<ComparisonType> GetOstrelCombinationRules() {
  SerializableDictionary<ComparisonType> rules;
  // Higher keeps the larger count and adds nothing up: 5 here and 7 in the cloud give 7, not 12.
  for (const std::string_view suffix : kAdTypeSuffixes)
    rules[Suffixed("OSK.ImpressionCount.", suffix)] = ComparisonType::Higher;
  rules["OSK.TotalMoneySpent"] = ComparisonType::Higher;
  for (const std::string_view suffix : kAdTypeSuffixes)
    rules[Suffixed("OSK.AdRevenue.", suffix)] = ComparisonType::Higher;
  for (const char* key : {"OSK.SessionCount", "OSK.ActiveDayCount", "OSK.LastUserDay", "OSK.Progress"}) {
    rules[key] = ComparisonType::Higher;
  }
  // Under this rule a differing cloud text replaces the local one even when it sorts lower.
  rules["OSK.FirstOpen"] = ComparisonType::First;
  rules["OSK.UserProperties"] = ComparisonType::Latest;
  rules["OSK.ExtraProperties"] = ComparisonType::Latest;
  rules["OSK.Group"] = ComparisonType::First;
  rules["OSK.IAP.PurchaseCount"] = ComparisonType::Higher;
  // These entries are texts, and Higher would rank them by their characters, which says nothing
  // about which is newer.
  for (const char* key : {"OSK.IAP.LastPurchase", "OSK.ExpiredSubscriptions", "OSK.CrossPromotionRewards"}) {
    rules[key] = ComparisonType::Latest;
  }
  return rules;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud

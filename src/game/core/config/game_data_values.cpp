// Reading and checking the values; game_data.cpp decides when.

#include <algorithm>

#include "engine/base/strings/number_text.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::GameData::RC;
using Vorn::Ostrel::GameData::RCInternal;
using Vorn::Ostrel::GameData::RemoteConfigManager;
using RemoteConfig = SDKManager::FirebaseSDK::RemoteConfig;

/// Far beyond any use, and small enough for sums of such numbers to stay in range.
constexpr int kLargestCount = 1'000'000;

/// Nothing for a record that is missing or cannot be parsed.
template <class T>
std::optional<T> CurrentValue(const RCInternal& key) {
  // A number falls back to 0 and so is not missing here: only the rule given to `Assign` can turn
  // it down.
  if constexpr (std::same_as<T, int>) {
    return RemoteConfig::GetIntValue(key, 0);
  } else if constexpr (std::same_as<T, float>) {
    return RemoteConfig::GetFloatValue(key, 0);
  } else if constexpr (std::same_as<T, std::string>) {
    return RemoteConfig::GetStringOrJsonValue(key, "");
  } else if constexpr (Record<T>) {
    return RemoteConfigManager::GetJsonClass<T>(key);
  } else {
    return RemoteConfigManager::GetJsonArray<typename T::value_type>(key);
  }
}

template <class T>
T BuiltInValue(const RCInternal& key) {
  const std::string text = RemoteConfigManager::GetBuiltInDefault(key).value_or("");
  if constexpr (std::same_as<T, std::string>) {
    return text;
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Parsed as a double for both number types, so an `int` field drops the fraction; text that is
    // no number gives 0.
    return static_cast<T>(ParseDouble(text).value_or(0));
  } else {
    return Vorn::Ostrel::Tools::OstrelJson::Deserialize<T>(text).value_or(T());
  }
}

// `T` is deduced from the field alone, which lets the overloaded name `IsUsable` stand for the
// rule of that field's type.
template <class T>
void Assign(const Slot<T>& field, const RCInternal& key, std::type_identity_t<bool (*)(const T&)> isUsable = nullptr) {
  std::optional<T> value = CurrentValue<T>(key);
  if (!value || (isUsable && !isUsable(*value))) {
    Logger::LogWarning(fmt::format("{} is unusable; its built-in default applies", key.ToString()), LogTopic::GAMEDATA);
    // The default is stored without a check against the rule, so a built-in value has to keep the
    // rule itself.
    value = BuiltInValue<T>(key);
  }
  *field = *std::move(value);
}

template <class T, int kLeast>
bool IsAtLeast(const T& number) {
  // Both ends are included. A float that is not a number fails the comparisons and is turned down.
  return number >= kLeast && number <= kLargestCount;
}

bool AreAmounts(const std::vector<int>& amounts, size_t leastCount) {
  // Amounts may be negative, down to minus 1,000,000; one beyond the range spoils the whole list.
  return amounts.size() >= leastCount && std::ranges::all_of(amounts, IsAtLeast<int, -kLargestCount>);
}

bool CoversEverySegment(const std::vector<int>& amounts) {
  // A segment added to the enum raises the least count, so shorter lists then give way to the
  // default.
  return AreAmounts(amounts, EnumValues<EconomySegment>().size());
}

bool IsUsable(const ChestRewards& rewards) {
  return AreAmounts(rewards.hintAmounts, 2);
}

bool IsUsable(const ChestInterval& chests) {
  // An empty list passes the first test, but no loop count is both at least 1 and at most 0. With
  // intervals 5, 10 and 15, counts 1 to 3 pass and 4 fails.
  return std::ranges::all_of(chests.chestIntervals, IsAtLeast<int, 1>) && chests.loopIntervalCount >= 1 &&
         chests.loopIntervalCount <= std::ssize(chests.chestIntervals);
}

bool IsUsable(const LevelDifficulty& difficulty) {
  const auto isUsable = [](int start, int interval) {
    // One switched-off number is enough to accept the pair unchecked. The interval has no upper
    // bound here, unlike the start level.
    return start == LevelDifficulty::kOff || interval == LevelDifficulty::kOff ||
           (IsAtLeast<int, -kLargestCount>(start) && interval >= 1);
  };
  // One unusable mark replaces the whole record, the other mark included.
  return isUsable(difficulty.hard_start_level, difficulty.hard_interval) &&
         isUsable(difficulty.very_hard_start_level, difficulty.very_hard_interval);
}

}  // namespace

// Each value is judged by itself, so a bad one does not affect the others. Number fields without a
// rule take whatever number comes; a record is still replaced when it cannot be parsed.
void GameData::AssignValues() {
  Assign(PEXO_banner_show, RC::PEXO_banner_show);
  Assign(PEXO_bundle_edit_version, RC::PEXO_bundle_edit_version);
  Assign(PEXO_chest_hint_amounts, RC::PEXO_chest_hint_amounts, IsUsable);
  Assign(PEXO_chest_interval, RC::PEXO_chest_interval, IsUsable);
  Assign(PEXO_click_radius, RC::PEXO_click_radius, IsAtLeast<float, 0>);
  Assign(PEXO_economy_segment, RC::PEXO_economy_segment, CoversEverySegment);
  Assign(PEXO_edited_bundle_IDs, RC::PEXO_edited_bundle_IDs);
  Assign(PEXO_first_session_rate_us_level, RC::PEXO_first_session_rate_us_level);
  Assign(PEXO_level_difficulty, RC::PEXO_level_difficulty, IsUsable);
  Assign(PEXO_max_zoom, RC::PEXO_max_zoom, IsAtLeast<float, 1>);
  Assign(PEXO_no_ads, RC::PEXO_no_ads);
  Assign(PEXO_notification_pattern, RC::PEXO_notification_pattern);
  Assign(PEXO_rate_us_level, RC::PEXO_rate_us_level);
  Assign(PEXO_start_pack_hint_amount, RC::PEXO_start_pack_hint_amount, IsAtLeast<int, 0>);
  Assign(PEXO_support_mail, RC::PEXO_support_mail);
  Assign(PEXO_welcome_gift_hint_amount, RC::PEXO_welcome_gift_hint_amount, IsAtLeast<int, 0>);
  Assign(PEXO_welcome_gift_level, RC::PEXO_welcome_gift_level);
  Assign(PEXO_health, RC::PEXO_health, IsAtLeast<int, 1>);
  Assign(PEXO_color_version, RC::PEXO_color_version);
  Assign(PEXO_regular_level_timeline, RC::PEXO_regular_level_timeline);
  Assign(PEXO_cheer_text_version, RC::PEXO_cheer_text_version);
  Assign(PEXO_circle_version, RC::PEXO_circle_version);
  Assign(PEXO_regular_level_list_variant, RC::PEXO_regular_level_list_variant);
  Assign(PEXO_extra_support_button_props, RC::PEXO_extra_support_button_props);
  Logger::Log("During PreLoad", LogTopic::GAMEDATA);
}

}  // namespace Glimmet::Pexo

/*
 * Ties a key text to a category and a usage mark, and forwards each read to RemoteConfigManager,
 * so an entry keeps no value that could grow stale.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// One registered remote-configuration key. It stands wherever a key text is wanted, and reads its own value with the
/// neutral fallback.
class RCInternal {
 public:
  // The texts are viewed and not copied, so they have to outlive the entry, as string literals do.
  constexpr explicit RCInternal(std::string_view value, std::string_view category = "Others", bool isUsed = true)
      : value(value), category(category), isUsed(isUsed) {}

  // Being implicit, it lets an entry go straight into RemoteConfigManager's getters, for instance
  // with a fallback, which the getters below do not take.
  constexpr operator std::string_view() const { return value; }
  std::string ToString() const { return std::string(value); }
  std::string_view GetCategory() const { return category; }
  bool IsUsed() const { return isUsed; }

  bool GetBoolValue() const { return RemoteConfigManager::GetBoolValue(value); }
  int GetIntValue() const { return RemoteConfigManager::GetIntValue(value); }
  float GetFloatValue() const { return RemoteConfigManager::GetFloatValue(value); }
  std::optional<std::string> GetStringValue() const { return RemoteConfigManager::GetStringValue(value); }

  template <class T = Tools::JsonObject>
  std::optional<std::vector<T>> GetJsonArray() const {
    return RemoteConfigManager::GetJsonArray<T>(value);
  }
  template <class T = Tools::JsonObject>
  std::optional<Tools::SerializableDictionary<T>> GetJsonDictionary() const {
    return RemoteConfigManager::GetJsonDictionary<T>(value);
  }
  template <class T>
  std::optional<T> GetJsonClass() const {
    return RemoteConfigManager::GetJsonClass<T>(value);
  }

 private:
  std::string_view value;
  std::string_view category;
  // Information only: the getters read the key whatever this says.
  bool isUsed;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData

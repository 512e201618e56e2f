#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/listener.h"
#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// Where every tunable value is read. A key is a text or an entry of `RC`.
///
/// A value comes from the first of: the testers' overrides; the service, once its fetch has succeeded; the stored copy
/// of the last fetch; the built-in default. A key that the service lacks has its built-in default. Each getter answers
/// its fallback, or nothing, when no source has the key or its text does not convert. None throws. Main thread only.
class RemoteConfigManager {
 public:
  /// Loads the conditions, the built-in defaults and the stored copy.
  static void EarlyInit();
  /// Starts the first fetch.
  static void Init();
  /// Fetches again, without storing the answer or telling a listener.
  static void Fetch();

  /// Nothing until a fetch has answered; then whether the last one succeeded.
  static std::optional<bool> FetchStatus();
  static std::string LastSuccessfulFetchVersion();
  static std::string GetServiceLog();

  /// Hears the outcome of the first fetch once; at once, when it is known already.
  static void AddFetchListener(Listener<bool> listener);
  static void RemoveFetchListener(const Listener<bool>& listener);
  /// Hears once that the first fetch succeeded, and never when that has answered already: read the value now as well.
  static void AddFetchListener(Listener<> listener);
  static void RemoveFetchListener(const Listener<>& listener);
  /// Hears of every fetch that a pause started, a minute later, unless it failed.
  static void AddPeriodicFetchListener(Listener<> listener);
  static void RemovePeriodicFetchListener(const Listener<>& listener);

  /// True for "true", "on" and "1" in any case; any other text is false, whatever the fallback.
  static bool GetBoolValue(std::string_view key, bool fallback = false);
  static int GetIntValue(std::string_view key, int fallback = 0);
  static float GetFloatValue(std::string_view key, float fallback = 0);
  static std::optional<std::string> GetStringValue(std::string_view key);
  static std::string GetStringValue(std::string_view key, std::string_view fallback);

  template <class T>
  static std::optional<T> GetJsonClass(std::string_view key) {
    return Map<T>(GetJson(key));
  }
  template <class T>
  static T GetJsonClass(std::string_view key, T fallback) {
    return GetJsonClass<T>(key).value_or(std::move(fallback));
  }

  /// Nothing, so the fallback below, also for a value that holds no JSON array; the dictionaries likewise need an
  /// object. A caller thus never gets an empty or absent container in place of its fallback.
  template <class T = Tools::JsonObject>
  static std::optional<std::vector<T>> GetJsonArray(std::string_view key) {
    const Tools::JsonObject json = GetJson(key);
    return json.Kind() == Tools::JsonKind::Array ? Map<std::vector<T>>(json) : std::nullopt;
  }
  template <class T>
  static std::vector<T> GetJsonArray(std::string_view key, std::vector<T> fallback) {
    return GetJsonArray<T>(key).value_or(std::move(fallback));
  }

  template <class T = Tools::JsonObject>
  static std::optional<Tools::SerializableDictionary<T>> GetJsonDictionary(std::string_view key) {
    const Tools::JsonObject json = GetJson(key);
    return json.Kind() == Tools::JsonKind::Object ? Map<Tools::SerializableDictionary<T>>(json) : std::nullopt;
  }
  template <class T>
  static Tools::SerializableDictionary<T> GetJsonDictionary(std::string_view key,
                                                            Tools::SerializableDictionary<T> fallback) {
    return GetJsonDictionary<T>(key).value_or(std::move(fallback));
  }

  /// The built-in default after its conditions, for a reader that has to reject the value in force.
  static std::optional<std::string> GetBuiltInDefault(std::string_view key);

 private:
  /// Null when the key has no value, or one that cannot be read.
  static Tools::JsonObject GetJson(std::string_view key);

  template <class T>
  static std::optional<T> Map(const Tools::JsonObject& json) {
    try {
      return Tools::OstrelJson::ConvertTo<T>(json);
    } catch (const Tools::JsonError&) {
      return std::nullopt;
    }
  }
};

}  // namespace Glimmet::Vorn::Ostrel::GameData

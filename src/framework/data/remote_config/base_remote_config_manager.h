#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "framework/data/remote_config/condition.h"
#include "framework/data/remote_config/record_format.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// What the back-ends of `RemoteConfigManager` share: the built-in defaults, the stored copy of the last fetch, the
/// order in which the sources are asked, and the fetch listeners.
class BaseRemoteConfigManager {
 public:
  static constexpr std::string_view kServiceType = "Vorn.Ostrel.Data.FirebaseRemoteConfigManager";
  static constexpr std::string_view kDefaultsResource = "OstrelRemoteDefaults";
  static constexpr std::string_view kConditionsResource = "OstrelRemoteConfigConditions";
  static constexpr std::string_view kLastFetchedKey = "OSK.RemoteConfig.LastFetched";
  static constexpr std::string_view kLastSuccessfulFetchVersionKey = "OSK.LastSuccessfulFetchVersion";

  virtual ~BaseRemoteConfigManager() = default;

  /// Throws when the defaults are missing, or when they or the stored copy cannot be read.
  void EarlyInit();
  virtual void Init() = 0;
  virtual void Fetch() = 0;

  std::optional<bool> FetchStatus() const { return fetchStatus; }
  std::optional<std::string> GetValue(std::string_view key) const;
  std::optional<std::string> GetDefaultValue(std::string_view key) const;

  /// These two are emptied once they have been told.
  Event<bool> OnFetchCompleted;
  Event<> OnFetchSucceeded;
  Event<> OnPeriodicFetchSucceeded;

 protected:
  /// Asked only while the status is true, and then final.
  virtual std::optional<std::string> GetValueInternal(std::string_view key) const = 0;
  virtual std::string SerializeLastFetchedValues() const = 0;

  /// Once there is a status, stores the copy and tells the one-shot listeners.
  Routine WaitForFetch();
  void InvokeCallbacks();
  void InvokePeriodicFetchCallbacks() const;

  const ConfigValues& LastFetched() const { return lastFetched; }
  void SetFetchStatus(bool succeeded) { fetchStatus = succeeded; }

 private:
  bool HasSucceeded() const { return fetchStatus.value_or(false); }
  void LoadDefaults();
  void SaveLastFetchedValues() const;

  std::optional<bool> fetchStatus;
  Conditions conditions;
  ConfigValues defaults;
  /// As it was at start-up.
  ConfigValues lastFetched;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

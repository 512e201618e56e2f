/*
 * Answers configuration lookups from the best source at hand: the SDK once a fetch has succeeded,
 * before that the values stored by an earlier run, and finally the bundled defaults. `EarlyInit`
 * must run before lookups, as it loads the last two sources and the conditions. `WaitForFetch`
 * then stores the outcome and tells the listeners.
 */
#include "framework/data/remote_config/base_remote_config_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/system/system_info.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/location/precise_locale.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

std::string PlayerCountry() {
  // The locale's region stands in while the location is not certain.
  return Tools::GeoLocation::IsConfident() ? Tools::GeoLocation::GetLocationData().CountryCode
                                           : Tools::PreciseLocale::GetRegion();
}

}  // namespace

void BaseRemoteConfigManager::EarlyInit() {
  // Conditions may be missing, whereas missing defaults make `LoadDefaults` throw.
  if (const auto text = Resources::LoadText(kConditionsResource)) conditions = ParseConditions(*text);
  LoadDefaults();
  lastFetched = DeserializeValues(Store::GetString(kLastFetchedKey));
}

void BaseRemoteConfigManager::LoadDefaults() {
  const std::optional<std::string> text = Resources::LoadText(kDefaultsResource);
  if (!text) throw std::runtime_error(fmt::format("The resource {} is missing", kDefaultsResource));
  defaults = DeserializeValues(*text);
}

std::optional<std::string> BaseRemoteConfigManager::GetValue(std::string_view key) const {
  try {
    // After a success the SDK's answer is final, even an empty one; only an exception leads on to
    // the default.
    if (HasSucceeded()) return GetValueInternal(key);
    if (const auto stored = lastFetched.find(key); stored != lastFetched.end()) return stored->second;
    Core::Log::Warning(Tag::DATA, fmt::format("Couldn't find specified key, returning default value for : {}", key));
  } catch (const std::exception&) {
    Core::Log::Warning(Tag::DATA, fmt::format("Firebase failed to initialize, returning default value for: {}", key));
  }
  return GetDefaultValue(key);
}

std::optional<std::string> BaseRemoteConfigManager::GetDefaultValue(std::string_view key) const {
  const auto found = defaults.find(key);
  if (found == defaults.end()) return std::nullopt;
  // The three sources are handed over as functions and are not called here.
  return GetConditionalValue(
      found->second, conditions,
      {.appId = Analytics::GetAppId, .appVersion = SystemInfo::AppVersion, .country = PlayerCountry});
}

Routine BaseRemoteConfigManager::WaitForFetch() {
  co_await WaitUntil([this] { return fetchStatus.has_value(); });
  // Saved first, so the listeners run with the values already in the store.
  SaveLastFetchedValues();
  InvokeCallbacks();
}

void BaseRemoteConfigManager::SaveLastFetchedValues() const {
  const std::string text = SerializeLastFetchedValues();
  // An SDK that has lost its values and cannot reach the service must not take ours with it.
  if (HasSucceeded() || !text.empty()) Store::SetString(kLastFetchedKey, text);
}

void BaseRemoteConfigManager::InvokeCallbacks() {
  const bool succeeded = HasSucceeded();
  // Emptying both events before any call makes each listener run once; one added during the calls
  // waits for a later round.
  const Event<> successListeners = std::exchange(OnFetchSucceeded, {});
  const Event<bool> completionListeners = std::exchange(OnFetchCompleted, {});
  if (succeeded) SafeInvoke(successListeners);
  SafeInvoke(completionListeners, succeeded);
}

void BaseRemoteConfigManager::InvokePeriodicFetchCallbacks() const {
  // Unlike the events above, this one keeps its listeners for every periodic fetch.
  if (HasSucceeded()) SafeInvoke(OnPeriodicFetchSucceeded);
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

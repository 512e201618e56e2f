/*
 * Gives static access to one back-end and converts its texts into the types that callers ask for.
 * The typed getters all go through GetStringValue, so a tester's override wins whatever the type.
 * Adding or removing a one-shot listener depends on whether a fetch status is known yet. EarlyInit
 * has to run before values are read, as it loads the defaults and the stored copy.
 */
#include "framework/data/remote_config/remote_config_manager.h"

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/back_end_choice.h"
#include "framework/data/read_json.h"
#include "framework/data/remote_config/remote_config_manager_placeholder.h"
#include "platform/remote_config/remote_config_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Internal::BaseRemoteConfigManager;

// The one place that names the back-ends to choose from; the methods below see the base class
// only.
BaseRemoteConfigManager& Instance() {
  return Internal::ChosenBackEnd<BaseRemoteConfigManager, Platform::RemoteConfigSdk,
                                 Data::RemoteConfigManagerPlaceholder>();
}

}  // namespace

void RemoteConfigManager::EarlyInit() {
  Instance().EarlyInit();
}

void RemoteConfigManager::Init() {
  Instance().Init();
}

void RemoteConfigManager::Fetch() {
  Instance().Fetch();
}

std::optional<bool> RemoteConfigManager::FetchStatus() {
  return Instance().FetchStatus();
}

// Comes from the store and not from the back-end, so it does not need a fetch to have answered.
std::string RemoteConfigManager::LastSuccessfulFetchVersion() {
  return Store::GetString(BaseRemoteConfigManager::kLastSuccessfulFetchVersionKey);
}

std::string RemoteConfigManager::GetServiceLog() {
  const std::optional<bool> status = FetchStatus();
  // A status that is not known yet shows as an empty text, distinct from a failed fetch.
  return fmt::format("fetch status: {}\nlast successful fetch version: {}", status ? BoolText(*status) : "",
                     LastSuccessfulFetchVersion());
}

void RemoteConfigManager::AddFetchListener(Listener<bool> listener) {
  if (const std::optional<bool> status = FetchStatus()) {
    // The event may have been told and emptied by now, so a late listener is called directly.
    SafeInvoke(listener, *status);
  } else {
    Instance().OnFetchCompleted.Add(std::move(listener));
  }
}

void RemoteConfigManager::RemoveFetchListener(const Listener<bool>& listener) {
  if (!FetchStatus().has_value()) Instance().OnFetchCompleted.Remove(listener);
}

void RemoteConfigManager::AddFetchListener(Listener<> listener) {
  if (!FetchStatus().has_value()) Instance().OnFetchSucceeded.Add(std::move(listener));
}

void RemoteConfigManager::RemoveFetchListener(const Listener<>& listener) {
  if (!FetchStatus().has_value()) Instance().OnFetchSucceeded.Remove(listener);
}

// Needs no look at the status, since this event serves repeated fetches and not just the first.
void RemoteConfigManager::AddPeriodicFetchListener(Listener<> listener) {
  Instance().OnPeriodicFetchSucceeded.Add(std::move(listener));
}

void RemoteConfigManager::RemovePeriodicFetchListener(const Listener<>& listener) {
  Instance().OnPeriodicFetchSucceeded.Remove(listener);
}

// The fallback serves a missing key only: " On " gives true, and "yes" gives false even when the
// fallback is true.
bool RemoteConfigManager::GetBoolValue(std::string_view key, bool fallback) {
  const std::optional<std::string> text = GetStringValue(key);
  if (!text) return fallback;
  const std::string word = Trim(ToLower(*text));
  return word == "true" || word == "on" || word == "1";
}

// A missing key and a text that is no integer end alike: "12" gives 12, "twelve" gives the
// fallback.
int RemoteConfigManager::GetIntValue(std::string_view key, int fallback) {
  return ParseInt(GetStringValue(key, "")).value_or(fallback);
}

float RemoteConfigManager::GetFloatValue(std::string_view key, float fallback) {
  return ParseFloat(GetStringValue(key, ""), NumberStyle::Any).value_or(fallback);
}

// The presence of an override decides, not its content, so even an empty one hides the back-end's
// value. It is returned as written.
std::optional<std::string> RemoteConfigManager::GetStringValue(std::string_view key) {
  const ConfigValues& overrides = Admin::SuperUser::ModifiedParametersDict();
  const auto overridden = overrides.find(key);
  return overridden != overrides.end() ? overridden->second : Instance().GetValue(key);
}

// A value that exists but is empty is returned as it is, without the fallback.
std::string RemoteConfigManager::GetStringValue(std::string_view key, std::string_view fallback) {
  return GetStringValue(key).value_or(std::string(fallback));
}

// Passes over the overrides and the fetched values.
std::optional<std::string> RemoteConfigManager::GetBuiltInDefault(std::string_view key) {
  return Instance().GetDefaultValue(key);
}

Tools::JsonObject RemoteConfigManager::GetJson(std::string_view key) {
  return Internal::ReadJsonOrNull(GetStringValue(key, ""));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData

/*
 * Holds the values and settings of the user properties in memory and writes all values as one JSON
 * text on each change. The values of an earlier run are not loaded into `values`:
 * `GetSavedUserProperties` returns them separately, and the first `Set` of a run replaces the
 * stored text. A caller that needs the old values must therefore read them before that.
 */
#include "framework/data/analytics/user_properties.h"

#include "engine/store/store.h"
#include "framework/data/analytics/event_rate.h"
#include "framework/data/read_json.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

constexpr std::string_view kUserPropertiesKey = "OSK.UserProperties";

}  // namespace

Tools::SerializableDictionary<std::string> UserProperties::GetSavedUserProperties() {
  const Tools::JsonObject json = ReadJsonOrNull(Store::GetString(kUserPropertiesKey));
  Tools::SerializableDictionary<std::string> saved;
  for (const auto& [name, value] : json.DictValue()) saved[name] = value.ToString();
  return saved;
}

void UserProperties::ConfigureUserProperties() {
  // Lists already built by `GetAttachedUserProperties` are not rebuilt, so the settings must be
  // read before the first event asks for its properties.
  configs = RemoteConfigManager::GetJsonDictionary<UserPropertyConfig>("OSK_user_property_configs", {});
}

std::optional<UserPropertyConfig> UserProperties::ConfigOf(const std::string& name) const {
  const UserPropertyConfig* config = configs.Find(name);
  return config ? std::optional(*config) : std::nullopt;
}

std::optional<std::string> UserProperties::ValueOf(const std::string& name) const {
  const std::string* value = values.Find(name);
  return value ? std::optional(*value) : std::nullopt;
}

void UserProperties::Set(const std::string& name, const std::string& value) {
  values[name] = value;
  SaveUserProperties();
}

void UserProperties::Remove(const std::string& name) {
  // An unknown name changes nothing, so the write to the store is spared.
  if (!values.contains(name)) return;
  values.Remove(name);
  SaveUserProperties();
}

const std::vector<std::string>& UserProperties::GetAttachedUserProperties(const std::string& eventName) {
  // The empty list goes into the map before the search, so an event without properties is also
  // searched for only once. Later insertions into a `std::map` leave the returned reference valid.
  const auto [entry, isNew] = attachedByEvent.try_emplace(eventName);
  if (!isNew) return entry->second;

  for (const auto& [name, config] : configs) {
    for (const std::string& target : config.targetEvents) {
      if (target == eventName || EventRate::CheckMatch(eventName, target)) entry->second.push_back(name);
    }
  }
  return entry->second;
}

void UserProperties::SaveUserProperties() const {
  Store::SetString(kUserPropertiesKey, Tools::OstrelJson::Serialize(values));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

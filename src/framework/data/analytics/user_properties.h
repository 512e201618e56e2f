#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/types/field_table.h"
#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// What "OSK_user_property_configs" says about one user property.
struct UserPropertyConfig {
  /// The value is also set as a property of the service.
  bool isProperty = false;
  /// A change sends the event "UP_changed_" + name.
  bool logChanges = false;
  /// Names or wildcard patterns of the events that carry the value as "UP_" + name.
  std::vector<std::string> targetEvents;

  GLIMMET_FIELDS(UserPropertyConfig, GLIMMET_FIELD(isProperty), GLIMMET_FIELD(logChanges), GLIMMET_FIELD(targetEvents));
};

/// The user properties' settings and their values in this run, which are saved on every change.
class UserProperties {
 public:
  /// The values that were saved last; none when the stored text is damaged.
  static Tools::SerializableDictionary<std::string> GetSavedUserProperties();

  /// Reads the settings from remote configuration.
  void ConfigureUserProperties();
  std::optional<UserPropertyConfig> ConfigOf(const std::string& name) const;

  std::optional<std::string> ValueOf(const std::string& name) const;
  void Set(const std::string& name, const std::string& value);
  void Remove(const std::string& name);

  /// The properties that an event carries, once for each of their patterns that matches it. The first answer for an
  /// event stands for the run.
  const std::vector<std::string>& GetAttachedUserProperties(const std::string& eventName);

 private:
  void SaveUserProperties() const;

  Tools::SerializableDictionary<UserPropertyConfig> configs;
  Tools::SerializableDictionary<std::string> values;
  std::map<std::string, std::vector<std::string>> attachedByEvent;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

#pragma once

#include <string>

#include "engine/base/system/settings.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// The remote record "OSK_user_data_config": whether the cloud copy runs, where the data goes and how often it is
/// uploaded. A member that the record lacks keeps its default.
struct UserDataConfig {
  bool dbActive = false;
  /// The data goes to the REST store at `apiUrl` in place of the platform's slot.
  bool serverSave = false;
  std::string apiUrl = Settings::Text("cloud.api_url");
  /// Minutes.
  int primaryCooldown = 10;
  int secondaryCooldown = 300;
  /// Active days.
  int daysBeforeInitialSync = 2;

  GLIMMET_FIELDS(UserDataConfig, GLIMMET_FIELD(dbActive, JsonAlias{"db_active"}),
                 GLIMMET_FIELD(serverSave, JsonAlias{"server_save"}), GLIMMET_FIELD(apiUrl, JsonAlias{"api_url"}),
                 GLIMMET_FIELD(primaryCooldown, JsonAlias{"primary_cooldown"}),
                 GLIMMET_FIELD(secondaryCooldown, JsonAlias{"secondary_cooldown"}),
                 GLIMMET_FIELD(daysBeforeInitialSync, JsonAlias{"days_before_initial_sync"}));
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud

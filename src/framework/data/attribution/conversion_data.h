/*
 * Holds one install's attribution answer as plain fields, with a field table that ties each one to
 * a short JSON key. Every text is optional, so a value that never came stays distinct from an
 * empty one. A new field needs both a declaration and an entry in the table.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/types/field_table.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// Where this install came from, as far as the attribution service has said.
struct ConversionData {
  using Text = std::optional<std::string>;

  Text ReferrerID;
  Text CampaignName;
  Text MediaSource;
  Text SiteId;
  Text RetargetingType;
  Text Agency;
  Text AFStatus;
  Text InstallTime;
  // Both times are kept as the text received; nothing here parses them.
  Text ClickTime;
  /// The cost of the install.
  double CPI = 0;
  Text Channel;

  // The aliases are part of the JSON format, and some are easy to mix up: "s" is AFStatus while
  // "st" is SiteId. CPI alone lacks the ignore marker, so a cost of 0 is not left out on its
  // account.
  GLIMMET_FIELDS(ConversionData, GLIMMET_FIELD(ReferrerID, JsonAlias{"ref"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(CampaignName, JsonAlias{"cp"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(MediaSource, JsonAlias{"ms"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(SiteId, JsonAlias{"st"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(RetargetingType, JsonAlias{"rt"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(Agency, JsonAlias{"ag"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(AFStatus, JsonAlias{"s"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(InstallTime, JsonAlias{"int"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(ClickTime, JsonAlias{"clt"}, JsonIgnoreIfDefaultValue{}),
                 GLIMMET_FIELD(CPI, JsonAlias{"cpi"}),
                 GLIMMET_FIELD(Channel, JsonAlias{"ch"}, JsonIgnoreIfDefaultValue{}));
};

}  // namespace Glimmet::Vorn::Ostrel::GameData

#pragma once

#include <string>

#include "engine/base/system/settings.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// The remote record "OSK_help_center_config": whether the FAQ is offered, and where support mail goes. A member
/// that the record lacks keeps its default.
struct HelpCenterConfig {
  bool faqEnabled = false;
  std::string emailAddress = Settings::Text("support.framework_mail");
  std::string vipEmailAddress = Settings::Text("support.vip_mail");

  GLIMMET_FIELDS(HelpCenterConfig, GLIMMET_FIELD(faqEnabled, JsonAlias{"faq_enabled"}),
                 GLIMMET_FIELD(emailAddress, JsonAlias{"mail"}), GLIMMET_FIELD(vipEmailAddress, JsonAlias{"vip_mail"}));
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

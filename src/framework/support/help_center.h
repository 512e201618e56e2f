#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/help_center_config.h"
#include "framework/support/mail_info.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// The framework's one way to support: the in-app FAQ over the help desk when it is switched on, reachable and
/// configured, and otherwise a support mail at once. The FAQ panel exists while it is shown, and a request for support
/// while it starts or shows is ignored.
class HelpCenter {
 public:
  using ExtraInfo = std::optional<std::vector<MailInfo>>;

  static void Init();
  static void SetConfig();
  static const HelpCenterConfig& Config();
  static bool IsFAQActive();
  static InitialisationStatus FAQStatus();

  static void GetSupport(ExtraInfo extraInfo = std::nullopt);
  static void GetSupport(const std::string& additionalBody, ExtraInfo extraInfo);
  static void ContactUs(const std::string& topic, const std::string& additionalBody);

  static void OpenFAQPopup();
  static void OnFaqInitRequestCompleted();
  static void CloseFAQPopup();

  /// The panel while it exists.
  static Ref<Node> FAQPanel();

  /// The help desk's address and the app's identifiers there.
  static std::string ZendeskURL();
  static std::string ZendeskAppID();
  static std::string ZendeskClientID();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

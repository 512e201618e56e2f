#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/support/base_mail_sender.h"
#include "framework/support/mail_info.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// Composes the framework's support mail: the recipient by the player's spending class, a subject with the product
/// and the device, and a body that ends in coded lines for the support staff.
class MailSender {
 public:
  static Internal::BaseMailSender& Instance();

  static void ContactUs(const std::string& topic, const std::string& additionalBody,
                        const std::optional<std::vector<MailInfo>>& extraInfo);
  static void LogSupportMailId();
  static std::string GetContactUsEmailBasedOnGameAndUserClass();
  /// The year's last digit, then the month and the day with two digits each.
  static std::string GetFormattedLastSaveDate();
  /// The body's text, without sending it.
  static std::string ComposeBody(const std::string& topic, const std::string& additionalBody,
                                 const std::optional<std::vector<MailInfo>>& extraInfo);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

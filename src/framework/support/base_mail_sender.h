#pragma once

#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service that hands a mail to the device's mail application.
class BaseMailSender {
 public:
  virtual ~BaseMailSender() = default;
  virtual void SendMail(std::string_view email, std::string_view subject, std::string_view body);

  /// Percent-encoding, in which a space is "%20".
  static std::string EscapeURL(std::string_view text);
};

class MailSenderPlaceholder final : public BaseMailSender {};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

#pragma once

#include "framework/support/base_mail_sender.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Android's mail sender: the base's `mailto:` link, handed to the device.
class MailSenderAndroid final : public BaseMailSender {};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

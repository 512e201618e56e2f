#include "game/services/support/support_mail_controller.h"

#include "game/core/system/logger.h"

namespace Glimmet::Pexo {

void SupportMailController::OnClickSupportButton(const std::string& extraTag) {
  Logger::LogWarning("Support mail is not available. Tag: " + extraTag, LogTopic::INFO);
}

}  // namespace Glimmet::Pexo

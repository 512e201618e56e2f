/*
 * Reaches the error panel through the controller, and turns an exception on the way into contact,
 * close and a log entry.
 */
#include "framework/support/faq/faq_error_handler.h"

#include "framework/core/log/log.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_help_center.h"
#include "framework/support/faq/faq_ui_controller.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

void FaqErrorHandler::HandleError(bool /*onStart*/) {
  // Without a controller there is no panel to open, so the report is dropped.
  if (!controller) return;
  try {
    controller->UIController().HelpCenter().OpenErrorPanel();
  } catch (const std::exception& error) {
    controller->ContactUsAction("direct");
    controller->ShutDown();
    Core::Log::Error(Core::Internal::Tag::FAQ, error.what());
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

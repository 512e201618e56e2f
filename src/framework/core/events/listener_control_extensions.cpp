#include "framework/core/events/listener_control_extensions.h"

#include "framework/core/log/log.h"
#include "framework/core/tools/type_name.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

void ListenerControlExtensions::LogBrokenListener(std::string_view name, const std::exception& exception) {
  Core::Log::Error(Tag::DATA, fmt::format("{} method is broken: {}", name, ExceptionText(exception)));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

#include "framework/core/events/listener_control_extensions.h"

#include "engine/base/types/type_name.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

void ListenerControlExtensions::LogBrokenListener(std::string_view name, const std::exception& exception) {
  Core::Log::Error(Tag::DATA, fmt::format("{} method is broken: {}", name, ExceptionText(exception)));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

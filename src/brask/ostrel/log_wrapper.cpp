/*
 * Forwards each level to the first framework's static log method of the same name. Tag and message
 * pass through as given; nothing is added, filtered or stored at this step.
 */
#include "brask/ostrel/log_wrapper.h"

#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Brask::Ostrel {

using Target = Vorn::Ostrel::Core::Log;

// The message is already text here, whatever type the caller logged, so the target is handed two
// string views. They must not be kept beyond the call.
void LogWrapper::Any(std::string_view tag, std::string_view message) {
  Target::Any(tag, message);
}
void LogWrapper::AnySilent(std::string_view tag, std::string_view message) {
  Target::AnySilent(tag, message);
}
void LogWrapper::Info(std::string_view tag, std::string_view message) {
  Target::Info(tag, message);
}
void LogWrapper::InfoSilent(std::string_view tag, std::string_view message) {
  Target::InfoSilent(tag, message);
}
void LogWrapper::Warning(std::string_view tag, std::string_view message) {
  Target::Warning(tag, message);
}
void LogWrapper::WarningSilent(std::string_view tag, std::string_view message) {
  Target::WarningSilent(tag, message);
}
void LogWrapper::Error(std::string_view tag, std::string_view message) {
  Target::Error(tag, message);
}
void LogWrapper::ErrorSilent(std::string_view tag, std::string_view message) {
  Target::ErrorSilent(tag, message);
}
// Has no silent twin, just as in the interface.
void LogWrapper::CriticalError(std::string_view tag, std::string_view message) {
  Target::CriticalError(tag, message);
}

}  // namespace Glimmet::Vorn::Brask::Ostrel

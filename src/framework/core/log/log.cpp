/*
 * Forwards the static calls of `Log` to one shared logger, which the platform's locator chooses.
 * No state is kept here: the level belongs to that logger, so a change applies to all callers at
 * once.
 */
#include "framework/core/log/log.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/base_log.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

// The first call of any function here makes the logger, and its constructor may set a level.
// `SetLogRate` therefore acts after that and is not overwritten by it.
Internal::BaseLog& Logger() {
  return Internal::ReflectionHelper::SharedInstance<Internal::BaseLog>();
}

}  // namespace

LogLevel Log::Level() {
  return Logger().Level();
}

bool Log::CompareLevel(LogLevel logLevel) {
  // At Warning this is true for Error and Warning and false for Info. Asking for Suppress is true
  // at every level.
  return Level() >= logLevel;
}

void Log::SetLogRate(LogLevel logLevel) {
  Logger().SetLevel(logLevel);
}

void Log::Any(std::string_view tag, std::string_view message) {
  Logger().Any(tag, message);
}

void Log::Info(std::string_view tag, std::string_view message) {
  Logger().Info(tag, message);
}

void Log::Warning(std::string_view tag, std::string_view message) {
  Logger().Warning(tag, message);
}

void Log::Error(std::string_view tag, std::string_view message) {
  Logger().Error(tag, message);
}

void Log::AnySilent(std::string_view tag, std::string_view message) {
  Logger().AnySilent(tag, message);
}

void Log::InfoSilent(std::string_view tag, std::string_view message) {
  Logger().InfoSilent(tag, message);
}

void Log::WarningSilent(std::string_view tag, std::string_view message) {
  Logger().WarningSilent(tag, message);
}

void Log::ErrorSilent(std::string_view tag, std::string_view message) {
  Logger().ErrorSilent(tag, message);
}

void Log::CriticalError(std::string_view tag, std::string_view message) {
  Logger().CriticalError(tag, message);
}

}  // namespace Glimmet::Vorn::Ostrel::Core

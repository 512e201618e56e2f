/*
 * Filters entries by level, builds their text and writes them to the engine's log. The levels rise
 * from Suppress through Error and Warning to Info, and an entry is written when the logger's level
 * is at least its own. At Warning, for example, errors and warnings pass and info entries do not.
 */
#include "framework/core/log/base_log.h"

#include "engine/base/engine_log.h"
#include "engine/base/time/date_time.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/initializer.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

constexpr float kCriticalRepeatSeconds = 0.1f;

// The tag and message are taken as strings because the coroutine outlives the caller's views. The
// logger is held by pointer and must last as long. The line is built anew each round, so its time
// is current.
Routine RepeatError(const BaseLog* logger, std::string tag, std::string message) {
  while (true) {
    EngineLog::Error(logger->Line(tag, message));
    co_await WaitRealSeconds(kCriticalRepeatSeconds);
  }
}

}  // namespace

void BaseLog::Any(std::string_view tag, std::string_view message) const {
  EngineLog::Info(Line(tag, message));
}

void BaseLog::Info(std::string_view tag, std::string_view message) const {
  if (Level() >= LogLevel::Info) EngineLog::Info(Line(tag, message));
}

void BaseLog::Warning(std::string_view tag, std::string_view message) const {
  if (Level() >= LogLevel::Warning) EngineLog::Warning(Line(tag, message));
}

void BaseLog::Error(std::string_view tag, std::string_view message) const {
  if (Level() >= LogLevel::Error) EngineLog::Error(Line(tag, message));
}

void BaseLog::CriticalError(std::string_view tag, std::string_view message) const {
  CoroutineManager::Invoke(RepeatError(this, std::string(tag), std::string(message)));
}

std::string BaseLog::Line(std::string_view tag, std::string_view message) const {
  // Tag "ADS" and message "ready" give "OSTREL/ADS: ready", to which the logger adds the time.
  return MessageWithTime(fmt::format("{}{}{}{}", DOMAIN_NAME, tag, SEPARATOR, message));
}

LogPlaceholder::LogPlaceholder() {
  SetLevel(Initializer::IsDebug() ? LogLevel::Info : LogLevel::Suppress);
}

std::string LogPlaceholder::MessageWithTime(std::string message) const {
  return message + DateTime::Now().ToString("\nHH:mm:ss.fff");
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

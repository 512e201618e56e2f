#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/fatal_error.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet {

GLIMMET_ENUM(LogType, Error, Assert, Warning, Log, Exception);

struct LogMessage {
  std::string text;
  /// For an exception, where the engine caught it; otherwise empty.
  std::string stackTrace;
  LogType type = LogType::Log;
};

/// The log under all other logs. Any thread may write to it.
class EngineLog {
 public:
  static void Info(std::string text);
  static void Warning(std::string text);
  static void Error(std::string text);
  static void Exception(const std::exception& exception, std::string_view where);

  /// How many exceptions were logged in this run.
  static int ExceptionCount();

  /// A sink sees every message at once, on the writing thread, one message at a time.
  static void AddSink(std::function<void(const LogMessage&)> sink);

  /// Raises `OnMessage` for what was logged since the last call. The runtime calls it once a frame.
  static void DeliverMessages();

  /// Raised on the main thread. What its listeners log reaches the sinks, but is not raised again.
  static inline StaticEvent<const LogMessage&> OnMessage;
};

/// Runs `action`, and logs an exception in place of passing it on. This is the engine's net around callbacks.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& exception) {
    EngineLog::Exception(exception, where);
  }
}

}  // namespace Glimmet

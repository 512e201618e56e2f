#pragma once

#include <string_view>

#include "engine/base/types/enum_table.h"
#include "framework/core/log/tag.h"

namespace Glimmet::Vorn::Ostrel::Core {

GLIMMET_ENUM(LogLevel, Suppress, Error, Warning, Info);

/// The framework's log: "OSTREL/TAG: message" and the time, written to the engine's log. The level starts at Info in a
/// debug build and at Suppress otherwise. Any thread may write, but for `CriticalError`.
class Log {
 public:
  static LogLevel Level();
  /// Whether entries of that level are written; ask before building a long text.
  static bool CompareLevel(LogLevel logLevel);
  static void SetLogRate(LogLevel logLevel);

  /// An info entry, whatever the level.
  static void Any(std::string_view tag, std::string_view message);
  static void Info(std::string_view tag, std::string_view message);
  static void Warning(std::string_view tag, std::string_view message);
  static void Error(std::string_view tag, std::string_view message);

  /// The same, in a form that a platform's logger may keep quieter.
  static void AnySilent(std::string_view tag, std::string_view message);
  static void InfoSilent(std::string_view tag, std::string_view message);
  static void WarningSilent(std::string_view tag, std::string_view message);
  static void ErrorSilent(std::string_view tag, std::string_view message);

  /// An error entry whatever the level, repeated ten times a second for the rest of the run.
  static void CriticalError(std::string_view tag, std::string_view message);
};

}  // namespace Glimmet::Vorn::Ostrel::Core

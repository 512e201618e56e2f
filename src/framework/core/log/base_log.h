/*
 * Defines the base of the loggers and the one used by default. The plain entries are fixed here,
 * while a platform's logger must supply the time and may change the silent and critical entries.
 * All of them are meant to share `Line`, so that entries look alike.
 */
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// The logger behind `Log`: it applies the level, builds the line and hands it to the engine.
class BaseLog {
 public:
  static constexpr std::string_view DOMAIN_NAME = "OSTREL/";
  static constexpr std::string_view SEPARATOR = ": ";

  virtual ~BaseLog() = default;

  LogLevel Level() const { return level; }
  void SetLevel(LogLevel value) { level = value; }

  void Any(std::string_view tag, std::string_view message) const;
  void Info(std::string_view tag, std::string_view message) const;
  void Warning(std::string_view tag, std::string_view message) const;
  void Error(std::string_view tag, std::string_view message) const;

  // Gets the finished line and returns it with the time added. `Line` calls it for each entry, on
  // whichever thread writes.
  virtual std::string MessageWithTime(std::string message) const = 0;
  // By default a silent entry is the same as a plain one, level check included.
  virtual void AnySilent(std::string_view tag, std::string_view message) const { Any(tag, message); }
  virtual void InfoSilent(std::string_view tag, std::string_view message) const { Info(tag, message); }
  virtual void WarningSilent(std::string_view tag, std::string_view message) const { Warning(tag, message); }
  virtual void ErrorSilent(std::string_view tag, std::string_view message) const { Error(tag, message); }
  virtual void CriticalError(std::string_view tag, std::string_view message) const;

  std::string Line(std::string_view tag, std::string_view message) const;

 private:
  // Atomic, because one thread may set the level while others write. It suppresses entries until a
  // constructor or caller sets it.
  std::atomic<LogLevel> level = LogLevel::Suppress;
};

/// The logger of every platform that has none of its own.
class LogPlaceholder final : public BaseLog {
 public:
  LogPlaceholder();

  std::string MessageWithTime(std::string message) const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

/*
 * Each static call of `Log` turns its message into text and passes it to the virtual method of the
 * same name on one shared wrapper. The interface therefore deals in plain text only, while callers
 * may log whatever type fmt can format. Formatting comes before the virtual call, so its cost is
 * paid even when the placeholder drops the text.
 */
#pragma once

/// The second framework's log. It writes through a wrapper onto the first framework's log when the application links
/// that wrapper (registered in `TypeRegistry<ILogWrapper>` under `Log::kWrapperTypeName`), and nowhere otherwise. The
/// choice is made on first use in each run.

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Glimmet::Vorn::Brask::Ostrel {

// Both views are good only for the length of the call: `Log` passes a view of a temporary string,
// so an implementation that writes later must copy the text first.
class ILogWrapper {
 public:
  // Needed because the shared slot owns the wrapper through a pointer to this interface and
  // deletes it that way.
  virtual ~ILogWrapper() = default;
  virtual void Any(std::string_view tag, std::string_view message) = 0;
  virtual void AnySilent(std::string_view tag, std::string_view message) = 0;
  virtual void Info(std::string_view tag, std::string_view message) = 0;
  virtual void InfoSilent(std::string_view tag, std::string_view message) = 0;
  virtual void Warning(std::string_view tag, std::string_view message) = 0;
  virtual void WarningSilent(std::string_view tag, std::string_view message) = 0;
  virtual void Error(std::string_view tag, std::string_view message) = 0;
  virtual void ErrorSilent(std::string_view tag, std::string_view message) = 0;
  // The one level without a silent counterpart.
  virtual void CriticalError(std::string_view tag, std::string_view message) = 0;
};

/// Writes nothing.
class LogPlaceholder final : public ILogWrapper {
 public:
  void Any(std::string_view, std::string_view) override {}
  void AnySilent(std::string_view, std::string_view) override {}
  void Info(std::string_view, std::string_view) override {}
  void InfoSilent(std::string_view, std::string_view) override {}
  void Warning(std::string_view, std::string_view) override {}
  void WarningSilent(std::string_view, std::string_view) override {}
  void Error(std::string_view, std::string_view) override {}
  void ErrorSilent(std::string_view, std::string_view) override {}
  void CriticalError(std::string_view, std::string_view) override {}
};

class Log {
 public:
  // The key that `Wrapper()` looks up in the registry. A lookup that gives null raises no error;
  // the log just stays mute.
  static constexpr std::string_view kWrapperTypeName =
      "Vorn.Brask.Ostrel.LogWrapper, Brask.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  template <class T>
  static void Any(std::string_view tag, const T& message) {
    // The string from `Text` lives until the end of this statement, which keeps the view valid
    // during the call.
    Wrapper().Any(tag, Text(message));
  }
  template <class T>
  static void AnySilent(std::string_view tag, const T& message) {
    Wrapper().AnySilent(tag, Text(message));
  }
  template <class T>
  static void Info(std::string_view tag, const T& message) {
    Wrapper().Info(tag, Text(message));
  }
  template <class T>
  static void InfoSilent(std::string_view tag, const T& message) {
    Wrapper().InfoSilent(tag, Text(message));
  }
  template <class T>
  static void Warning(std::string_view tag, const T& message) {
    Wrapper().Warning(tag, Text(message));
  }
  template <class T>
  static void WarningSilent(std::string_view tag, const T& message) {
    Wrapper().WarningSilent(tag, Text(message));
  }
  template <class T>
  static void Error(std::string_view tag, const T& message) {
    Wrapper().Error(tag, Text(message));
  }
  template <class T>
  static void ErrorSilent(std::string_view tag, const T& message) {
    Wrapper().ErrorSilent(tag, Text(message));
  }
  template <class T>
  static void CriticalError(std::string_view tag, const T& message) {
    Wrapper().CriticalError(tag, Text(message));
  }

 private:
  // Gives a usable object even without a registered wrapper, so the callers above need no null
  // check.
  static ILogWrapper& Wrapper();

  template <class T>
  static std::string Text(const T& message) {
    // The message is an argument and not the format string, so braces in it survive: "{x}" comes
    // out as "{x}".
    return fmt::format("{}", message);
  }
};

}  // namespace Glimmet::Vorn::Brask::Ostrel

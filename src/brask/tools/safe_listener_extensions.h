#pragma once

/// The guarded call behind every listener of Brask. Each delegate of an action is called on its own; one that throws
/// is handed to `OnCatch`, which in a development build throws the failure on (ending the walk), and in a release build
/// drops it without a trace, so that the other listeners still run.
///
///     Tools::SafeInvoke(onChanged, diff, amount);
///     onBroken = Tools::CleanInvoke(onBroken);   // keeps only the listeners that did not throw
///
/// A development build is one whose "app.debug" setting is on; tests may choose either way for a run.

#include <exception>
#include <functional>
#include <utility>

#include "brask/tools/delegate.h"
#include "engine/base/fatal_error.h"

namespace Glimmet::Vorn::Brask::Tools {

class SafeListenerExtensions {
 public:
  /// Whether failures are thrown on.
  static bool RethrowsFailures();
  /// Overrides the build's choice for the rest of this run.
  static void SetRethrowsFailures(bool rethrows);

  /// Called inside the handler of the failure.
  static void OnCatch(std::exception_ptr failure);

  /// Calls `call` once; false when it threw and the failure was dropped.
  template <class Call>
  static bool Guard(Call&& call) {
    try {
      std::forward<Call>(call)();
      return true;
    } catch (const FatalError&) {
      throw;
    } catch (...) {
      OnCatch(std::current_exception());
      return false;
    }
  }
};

/// Nothing for an empty action.
template <class... Args, class... Values>
void SafeInvoke(const Action<Args...>& action, const Values&... values) {
  const Action<Args...> snapshot = action;
  for (const auto& single : snapshot.InvocationList()) {
    SafeListenerExtensions::Guard([&] { single(values...); });
  }
}

/// As SafeInvoke, and answers the action without the delegates that threw (empty when none is left), for the caller
/// to store back. When a failure is thrown on, nothing is taken off.
template <class... Args, class... Values>
[[nodiscard]] Action<Args...> CleanInvoke(const Action<Args...>& action, const Values&... values) {
  Action<Args...> remaining = action;
  for (const auto& single : action.InvocationList()) {
    if (!SafeListenerExtensions::Guard([&] { single(values...); })) remaining -= single;
  }
  return remaining;
}

/// Calls the function once, as a whole; its result, or the type's default when it is empty or threw.
template <class Result, class... Args, class... Values>
Result SafeInvoke(const std::function<Result(Args...)>& function, const Values&... values) {
  if (!function) return Result{};
  Result result{};
  SafeListenerExtensions::Guard([&] { result = function(values...); });
  return result;
}

}  // namespace Glimmet::Vorn::Brask::Tools

#pragma once

/// Raising an event so that a listener that throws is logged, and neither breaks the caller nor keeps the other
/// listeners from their call. These keep no state, and run on the caller's thread.

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/fatal_error.h"

namespace Glimmet::Vorn::Ostrel {
namespace Tools::Internal::ListenerControlExtensions {

void LogBrokenListener(std::string_view name, const std::exception& exception);

/// False when the listener threw.
template <class... Args, class... Values>
bool TryInvoke(const Listener<Args...>& listener, const Values&... values) {
  try {
    if (listener) listener(values...);
    return true;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& exception) {
    LogBrokenListener(listener.Name(), exception);
    return false;
  }
}

/// One callback, which may be empty.
template <class... Args, class... Values>
void SafeInvoke(Listener<Args...> listener, const Values&... values) {
  TryInvoke(listener, values...);
}

template <class... Args, class... Values>
void SafeInvoke(const std::function<void(Args...)>& callback, const Values&... values) {
  TryInvoke(Listener<Args...>(callback), values...);
}

/// Calls the listeners that are on the list now, in order.
template <class... Args, class... Values>
void SafeInvoke(Event<Args...> listeners, const Values&... values) {
  for (const auto& listener : listeners.Listeners()) TryInvoke(listener, values...);
}

/// The same; answers the list without the listeners that threw.
template <class... Args, class... Values>
[[nodiscard]] Event<Args...> CleanInvoke(Event<Args...> listeners, const Values&... values) {
  Event<Args...> survivors = listeners;
  for (const auto& listener : listeners.Listeners()) {
    if (!TryInvoke(listener, values...)) survivors.Remove(listener);
  }
  return survivors;
}

}  // namespace Tools::Internal::ListenerControlExtensions

using Tools::Internal::ListenerControlExtensions::CleanInvoke;
using Tools::Internal::ListenerControlExtensions::SafeInvoke;

}  // namespace Glimmet::Vorn::Ostrel

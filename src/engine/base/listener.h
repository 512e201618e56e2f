#pragma once

/// A function with an identity and a name, so that it can be taken off an event again and named in a log line.
///
///     event.Add(Bind<&Health::OnMiss>(this));     // object and method
///     event.Add(Bind<&Tracker::OnPause>());       // static function
///     Listener<int> token = [](int) { ... };      // any callable: it equals its own copies only
///
/// A listener bound to a scene object does nothing once that object is destroyed.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/ref.h"

namespace Glimmet {

/// A completion callback; may be empty.
using Callback = std::function<void()>;

/// Calls `callback` unless it is empty.
template <class Function, class... Args>
void CallIfSet(const Function& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// The result of `Bind`: converts to any `Listener` whose arguments the function accepts.
template <auto Function, class Target>
struct Binding {
  /// The address of this member identifies the function.
  static inline char identity = 0;

  /// The function's name without its scopes.
  static std::string_view Name() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find(", Target = "));
    return text.substr(text.find_last_of(":& ") + 1);
  }

  Target* target = nullptr;
};

template <auto Method, class Target>
Binding<Method, Target> Bind(Target* target) {
  return {target};
}

template <auto Function>
Binding<Function, void> Bind() {
  return {};
}

/// What tells two listeners apart: the function, and the object that it is called on (none for a callable, whose
/// identity is its held copy).
struct ListenerIdentity {
  const void* function = nullptr;
  const void* target = nullptr;

  bool operator==(const ListenerIdentity&) const = default;
  size_t Hash() const { return std::hash<const void*>()(function) * 31 ^ std::hash<const void*>()(target); }
};

template <class... Args>
class Listener {
 public:
  Listener() = default;
  Listener(std::nullptr_t) {}

  template <auto Function, class Target>
    requires(std::is_invocable_v<decltype(Function), Args...> ||
             std::is_invocable_v<decltype(Function), Target*, Args...>)
  Listener(Binding<Function, Target> binding) : name(binding.Name()), identity{&binding.identity, binding.target} {
    if constexpr (std::is_void_v<Target>) {
      Hold(Function);
    } else if constexpr (std::derived_from<Target, Object>) {
      Hold([object = Ref<Target>(binding.target)](Args... args) {
        if (object) std::invoke(Function, *object, args...);
      });
    } else {
      Hold([object = binding.target](Args... args) { std::invoke(Function, *object, args...); });
    }
  }

  /// `name` must outlive the listener, as a literal does.
  template <std::invocable<Args...> Callable>
    requires(!std::same_as<Callable, Listener>)
  Listener(Callable callable, std::string_view name = "lambda") : name(name) {
    Hold(std::move(callable));
    identity.function = function.get();
  }

  void operator()(Args... args) const { (*function)(args...); }
  explicit operator bool() const { return function && *function; }
  bool operator==(const Listener& other) const { return identity == other.identity; }

  ListenerIdentity Identity() const { return identity; }
  std::string_view Name() const { return name; }

 private:
  template <class Callable>
  void Hold(Callable callable) {
    function = std::make_shared<const std::function<void(Args...)>>(std::move(callable));
  }

  std::shared_ptr<const std::function<void(Args...)>> function;
  std::string_view name;
  ListenerIdentity identity;
};

}  // namespace Glimmet

#pragma once

/// Brask's listeners. A `Delegate` is one function with an identity: the method and the object that it is called on,
/// or, for a lambda, the closure itself (each lambda made is a listener of its own; its copies are the same one).
/// An `Action` is a list of delegates, called in turn, that grows with `+=` and shrinks with `-=`:
///
///     Tools::Action<int, int> onChanged = Bind<&Wallet::OnCoins>(this);
///     onChanged += [](int diff, int amount) { ... };
///     onChanged -= Bind<&Wallet::OnCoins>(this);
///
/// A delegate bound to a scene object does nothing once that object is destroyed. Main thread only.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/listener.h"
#include "engine/base/ref.h"

namespace Glimmet::Vorn::Brask::Tools {

/// What tells two delegates apart.
struct DelegateIdentity {
  const void* method = nullptr;
  const void* target = nullptr;

  bool operator==(const DelegateIdentity&) const = default;
  size_t Hash() const { return std::hash<const void*>()(method) * 31 ^ std::hash<const void*>()(target); }
};

template <class... Args>
class Action;

template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  /// `Bind<&Class::Method>(object)` or `Bind<&Function>()`.
  template <auto Function, class Target>
    requires(std::is_invocable_v<decltype(Function), Args...> ||
             std::is_invocable_v<decltype(Function), Target*, Args...>)
  Delegate(Binding<Function, Target> binding) : identity{&binding.identity, binding.target}, name(binding.Name()) {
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

  /// Any other callable; `name` must outlive the delegate, as a literal does.
  template <std::invocable<Args...> Callable>
    requires(!std::same_as<std::remove_cvref_t<Callable>, Delegate> &&
             !std::same_as<std::remove_cvref_t<Callable>, Action<Args...>> && !std::is_null_pointer_v<Callable>)
  Delegate(Callable callable, std::string_view name = "lambda") : name(name) {
    Hold(std::move(callable));
    identity.method = function.get();
  }

  void operator()(Args... args) const { (*function)(args...); }
  explicit operator bool() const { return function != nullptr; }
  bool operator==(const Delegate& other) const { return identity == other.identity; }

  DelegateIdentity Identity() const { return identity; }
  std::string_view Name() const { return name; }

 private:
  template <class Callable>
  void Hold(Callable callable) {
    function = std::make_shared<const std::function<void(Args...)>>(std::move(callable));
  }

  std::shared_ptr<const std::function<void(Args...)>> function;
  DelegateIdentity identity;
  std::string_view name;
};

/// Empty when the list is; two actions are equal when their lists are.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  Action(Delegate<Args...> single) {
    if (single) invocationList.push_back(std::move(single));
  }
  template <class Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, Action> &&
             !std::same_as<std::remove_cvref_t<Function>, Delegate<Args...>> && !std::is_null_pointer_v<Function> &&
             std::constructible_from<Delegate<Args...>, Function>)
  Action(Function function) : Action(Delegate<Args...>(std::move(function))) {}

  /// Calls each delegate of the list as it stands now, in order; an exception ends the walk and reaches the caller.
  void operator()(Args... args) const {
    const std::vector<Delegate<Args...>> snapshot = invocationList;
    for (const auto& single : snapshot) single(args...);
  }

  explicit operator bool() const { return !invocationList.empty(); }
  bool operator==(const Action& other) const { return invocationList == other.invocationList; }

  std::span<const Delegate<Args...>> InvocationList() const { return invocationList; }

  Action& operator+=(const Action& other) {
    invocationList.insert(invocationList.end(), other.invocationList.begin(), other.invocationList.end());
    return *this;
  }

  /// Takes off the last run of delegates that equals the other's list; nothing when there is none.
  Action& operator-=(const Action& other) {
    const auto& run = other.invocationList;
    if (run.empty() || run.size() > invocationList.size()) return *this;
    for (size_t start = invocationList.size() - run.size() + 1; start-- > 0;) {
      if (std::equal(run.begin(), run.end(), invocationList.begin() + static_cast<std::ptrdiff_t>(start))) {
        const auto first = invocationList.begin() + static_cast<std::ptrdiff_t>(start);
        invocationList.erase(first, first + static_cast<std::ptrdiff_t>(run.size()));
        break;
      }
    }
    return *this;
  }

  friend Action operator+(Action left, const Action& right) { return left += right; }
  friend Action operator-(Action left, const Action& right) { return left -= right; }

  size_t Hash() const {
    size_t hash = invocationList.size();
    for (const auto& single : invocationList) hash = hash * 1'000'003 ^ single.Identity().Hash();
    return hash;
  }

 private:
  std::vector<Delegate<Args...>> invocationList;
};

}  // namespace Glimmet::Vorn::Brask::Tools

template <class... Args>
struct std::hash<Glimmet::Vorn::Brask::Tools::Delegate<Args...>> {
  size_t operator()(const Glimmet::Vorn::Brask::Tools::Delegate<Args...>& single) const {
    return single.Identity().Hash();
  }
};

template <class... Args>
struct std::hash<Glimmet::Vorn::Brask::Tools::Action<Args...>> {
  size_t operator()(const Glimmet::Vorn::Brask::Tools::Action<Args...>& action) const { return action.Hash(); }
};

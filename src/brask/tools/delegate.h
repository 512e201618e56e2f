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
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Brask::Tools {

template <class... Args>
class Action;

/// An engine `Listener` under Brask's name, kept apart from actions.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  /// `Bind<&Class::Method>(object)` or `Bind<&Function>()`.
  template <auto Function, class Target>
    requires(std::is_invocable_v<decltype(Function), Args...> ||
             std::is_invocable_v<decltype(Function), Target*, Args...>)
  Delegate(Binding<Function, Target> binding) : listener(binding) {}

  /// Any other callable; `name` must outlive the delegate, as a literal does.
  template <std::invocable<Args...> Callable>
    requires(!std::same_as<std::remove_cvref_t<Callable>, Delegate> &&
             !std::same_as<std::remove_cvref_t<Callable>, Action<Args...>> && !std::is_null_pointer_v<Callable>)
  Delegate(Callable callable, std::string_view name = "lambda") : listener(std::move(callable), name) {}

  void operator()(Args... args) const { listener(args...); }
  explicit operator bool() const { return static_cast<bool>(listener); }
  bool operator==(const Delegate& other) const { return listener == other.listener; }

  ListenerIdentity Identity() const { return listener.Identity(); }
  std::string_view Name() const { return listener.Name(); }

 private:
  Listener<Args...> listener;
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

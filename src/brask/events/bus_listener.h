#pragma once

/// One listener of a bus, whatever it was written to take: the payload as its own type, the payload as an interface
/// that its type implements, or nothing. Two listeners are the same when their delegates are, so a listener can be
/// taken off again by the delegate that added it.

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "brask/tools/delegate.h"
#include "brask/tools/safe_listener_extensions.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

template <class TBase>
class BusListener {
 public:
  /// A listener that takes the payload as `T`: a payload class, or an interface of one.
  template <class T>
  static BusListener Of(Tools::Action<T&> action) {
    BusListener listener(action.InvocationList());
    listener.invoke = [action = std::move(action)](TBase& payload) {
      T& typed = As<T>(payload);
      for (const auto& single : action.InvocationList()) {
        Tools::SafeListenerExtensions::Guard([&] { single(typed); });
      }
    };
    return listener;
  }

  static BusListener Of(Tools::Action<> action) {
    BusListener listener(action.InvocationList());
    listener.invoke = [action = std::move(action)](TBase&) {
      for (const auto& single : action.InvocationList()) Tools::SafeListenerExtensions::Guard(single);
    };
    return listener;
  }

  /// Calls each delegate on its own, each call guarded.
  void Invoke(TBase& payload) const { invoke(payload); }

  bool operator==(const BusListener& other) const { return identities == other.identities; }
  size_t Hash() const {
    size_t hash = identities.size();
    for (const auto& identity : identities) hash = hash * 1'000'003 ^ identity.Hash();
    return hash;
  }

 private:
  template <class... Args>
  explicit BusListener(std::span<const Tools::Delegate<Args...>> list) {
    if (list.empty()) throw std::invalid_argument("A listener must not be empty.");
    for (const auto& single : list) identities.push_back(single.Identity());
  }

  template <class T>
  static T& As(TBase& payload) {
    if constexpr (std::derived_from<T, TBase>) {
      return static_cast<T&>(payload);
    } else {
      return dynamic_cast<T&>(payload);
    }
  }

  std::vector<ListenerIdentity> identities;
  std::function<void(TBase&)> invoke;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

template <class TBase>
struct std::hash<Glimmet::Vorn::Brask::ServiceLocator::BusListener<TBase>> {
  size_t operator()(const Glimmet::Vorn::Brask::ServiceLocator::BusListener<TBase>& listener) const {
    return listener.Hash();
  }
};

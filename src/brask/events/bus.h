#pragma once

/// What the event, stream and timer buses share: for each payload type that a bus carries, its listeners, ordered by
/// a key. A listener's key is its invocation order times `GAP_FACTOR`, or the first free key above that, so a lower
/// order runs first and listeners of one order run as they followed (a listener that follows after another of its
/// order has left takes the freed key). A listener may follow an interface: it then follows every payload type that
/// was registered with its interfaces and implements that one.
///
/// A payload class names the interfaces that it implements for following with a member `Interfaces`:
///
///     struct IScored : virtual IEvent {};
///     struct LevelWon : Event, IScored {
///       using Interfaces = Implements<IScored>;
///       int level = 0;
///     };
///
/// Interfaces derive from the marker virtually, as above. The list names every interface that the class is to be
/// followed by, those that its interfaces derive from included, since none is found by itself; a class without a list
/// of its own has its base class's. Framework-internal: applications reach a bus through the operations of their
/// context.

#include <algorithm>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "brask/events/bus_listener.h"
#include "brask/exceptions/already_registered_exception.h"
#include "brask/tools/map.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// The interfaces that a payload class may be followed by.
template <class... Interfaces>
struct Implements {};

template <class TBase, class TInterface>
class Bus {
 public:
  using Listener = BusListener<TBase>;
  using ListenerMap = Tools::Map<int64_t, Listener>;
  /// The listeners of one call, in ascending key.
  using SortedListeners = std::vector<std::pair<int64_t, Listener>>;

  static constexpr int64_t GAP_FACTOR = 2147483649;

  /// Throws AlreadyRegisteredException when the type is here already.
  template <std::derived_from<TBase> T>
  void Register(bool includeInterfaces = false) {
    if (HasType<T>()) throw AlreadyRegisteredException(typeid(T));
    if (includeInterfaces) LinkInterfaces<T>(static_cast<typename InterfacesOf<T>::Type*>(nullptr));
    _typeDelegateMapDict.emplace(typeid(T), ListenerMap());
  }

  template <class T>
  bool HasType() const {
    return HasType(typeid(T));
  }
  bool HasType(std::type_index type) const {
    return _typeDelegateMapDict.contains(type) || _typeLinkDict.contains(type);
  }

  /// Refused with std::invalid_argument, changing nothing for that type, when the delegate follows it already.
  template <class T>
  void Follow(Tools::Action<T&> callback, int invocationOrder = 0) {
    Follow(typeid(T), Listener::template Of<T>(std::move(callback)), invocationOrder);
  }
  template <class T>
  void Follow(Tools::Action<> callback, int invocationOrder = 0) {
    Follow(typeid(T), Listener::Of(std::move(callback)), invocationOrder);
  }

  template <class T>
  void Unfollow(Tools::Action<T&> callback) {
    Unfollow(typeid(T), Listener::template Of<T>(std::move(callback)));
  }
  template <class T>
  void Unfollow(Tools::Action<> callback) {
    Unfollow(typeid(T), Listener::Of(std::move(callback)));
  }

  /// The type stays registered.
  template <std::derived_from<TBase> T>
  void RemoveAllListeners() {
    RemoveAllListeners(typeid(T));
  }
  void RemoveAllListeners(std::type_index type) { _typeDelegateMapDict.at(type).Clear(); }

  /// Forgets every payload type and its listeners; the interface links stay.
  void Reset() { _typeDelegateMapDict.clear(); }

  /// Null when the type has no listener map here.
  const ListenerMap* GetCallbackMap(std::type_index type) const {
    const auto found = _typeDelegateMapDict.find(type);
    return found == _typeDelegateMapDict.end() ? nullptr : &found->second;
  }

  /// A copy of the type's listeners in ascending key; empty for a type without a map.
  SortedListeners SortedCallbacks(std::type_index type) const {
    SortedListeners sorted;
    if (const ListenerMap* map = GetCallbackMap(type)) {
      sorted.assign(map->begin(), map->end());
      std::ranges::sort(sorted, {}, &SortedListeners::value_type::first);
    }
    return sorted;
  }

 private:
  template <class T>
  struct InterfacesOf {
    using Type = Implements<>;
  };
  template <class T>
    requires requires { typename T::Interfaces; }
  struct InterfacesOf<T> {
    using Type = typename T::Interfaces;
  };

  template <class T, class... Interfaces>
  void LinkInterfaces(Implements<Interfaces...>*) {
    (
        [&] {
          if constexpr (std::derived_from<Interfaces, TInterface> && !std::same_as<Interfaces, TInterface>) {
            _typeLinkDict[typeid(Interfaces)].push_back(typeid(T));
          }
        }(),
        ...);
  }

  void Follow(std::type_index type, const Listener& listener, int invocationOrder) {
    const auto map = _typeDelegateMapDict.find(type);
    if (map != _typeDelegateMapDict.end()) {
      int64_t key = int64_t{invocationOrder} * GAP_FACTOR;
      while (map->second.ContainsKey(key)) ++key;
      map->second.Add(key, listener);
      return;
    }
    const auto links = _typeLinkDict.find(type);
    if (links == _typeLinkDict.end()) return;
    for (const std::type_index linked : std::vector(links->second)) Follow(linked, listener, invocationOrder);
  }

  void Unfollow(std::type_index type, const Listener& listener) {
    const auto map = _typeDelegateMapDict.find(type);
    if (map != _typeDelegateMapDict.end()) {
      map->second.RemoveValue(listener);
      return;
    }
    const auto links = _typeLinkDict.find(type);
    if (links == _typeLinkDict.end()) return;
    for (const std::type_index linked : std::vector(links->second)) Unfollow(linked, listener);
  }

  std::unordered_map<std::type_index, ListenerMap> _typeDelegateMapDict;
  std::unordered_map<std::type_index, std::vector<std::type_index>> _typeLinkDict;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

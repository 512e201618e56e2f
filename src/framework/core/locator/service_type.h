#pragma once

#include <memory>
#include <typeindex>

#include "engine/scene/node.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// Stands for the class `Concrete` where a `ServiceType` is wanted.
template <class Concrete>
struct Implementation {};

/// One class that implements the service `Base`, and the way to make it.
template <class Base>
struct ServiceType {
  template <std::derived_from<Base> Concrete>
  ServiceType(Implementation<Concrete>) : type(typeid(Concrete)) {
    if constexpr (std::derived_from<Concrete, Component>) {
      addTo = [](Node& node) -> Base& { return node.Add<Concrete>(); };
    } else {
      create = []() -> std::unique_ptr<Base> { return std::make_unique<Concrete>(); };
    }
  }

  std::type_index type;
  /// A component is added to a node, and anything else is created.
  Base& (*addTo)(Node& node) = nullptr;
  std::unique_ptr<Base> (*create)() = nullptr;
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/statics.h"

namespace Glimmet {

/// The closed set of classes derived from `Base` that can be made by name. `app/` fills it for each run; a name that
/// was not registered is a module that this build lacks.
template <class Base>
class TypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Base>()>;

  template <std::derived_from<Base> Derived>
  static void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<Derived>(); });
  }

  /// Replaces an earlier factory of that name.
  static void Register(std::string name, Factory factory) { (*factories)[std::move(name)] = std::move(factory); }

  static bool Contains(std::string_view name) { return factories->contains(name); }

  /// Null for an unknown name.
  static std::unique_ptr<Base> Create(std::string_view name) {
    const auto found = factories->find(name);
    return found == factories->end() ? nullptr : found->second();
  }

 private:
  static inline Slot<std::map<std::string, Factory, std::less<>>> factories;
};

}  // namespace Glimmet

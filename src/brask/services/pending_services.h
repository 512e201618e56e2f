#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

template <class... Parameters>
class ServiceInitializer;

/// The bindings of a locator whose services are not made yet, by type, in registration order. A binding that
/// replaces another keeps its place. It also keeps every binding object alive for the locator's life, so that a
/// caller's reference to a replaced binding stays valid.
class PendingServices {
 public:
  /// Null when the type has no pending binding.
  ServiceInitializer<>* Find(const Type& type) const;
  bool Contains(const Type& type) const { return Find(type) != nullptr; }
  /// Refused when the type is pending already.
  void Add(const Type& type, ServiceInitializer<>& binding);
  /// Puts `binding` in the place of the one pending under `type`.
  void Replace(const Type& type, ServiceInitializer<>& binding);
  void Remove(const Type& type);
  void Clear() { entries.clear(); }
  /// In registration order.
  std::vector<const Type*> Keys() const;

  template <class Binding, class... Args>
  Binding& Make(Args&&... args) {
    auto made = std::make_unique<Binding>(std::forward<Args>(args)...);
    Binding& binding = *made;
    bindings.push_back(std::move(made));
    return binding;
  }

 private:
  std::vector<std::pair<const Type*, ServiceInitializer<>*>> entries;
  std::vector<std::unique_ptr<ServiceInitializer<>>> bindings;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

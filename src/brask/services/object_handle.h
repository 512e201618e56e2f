#pragma once

#include <type_traits>

#include "brask/services/service_interfaces.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// An object as the container holds it without its static type: the address where the whole object begins (its
/// identity), its own class as far as the tables know it, and the roles that it plays.
struct ObjectHandle {
  /// The start of the most-derived object.
  void* address = nullptr;
  /// Its class; the static type when its own class was never named to the container (bound, registered in `Types`,
  /// or given by a smart pointer of its class).
  const Type* type = nullptr;
  /// `address` as a pointer to `type`.
  void* typed = nullptr;
  IInitializable* initializable = nullptr;
  IRefreshable* refreshable = nullptr;
  IDismissible* dismissible = nullptr;

  template <class T>
  static ObjectHandle Of(T& object);

  explicit operator bool() const { return address != nullptr; }
};

template <class T>
ObjectHandle ObjectHandle::Of(T& object) {
  using Plain = std::remove_cv_t<T>;
  auto* pointer = const_cast<Plain*>(&object);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  ObjectHandle handle{.address = pointer, .type = &TypeOf<Plain>(), .typed = pointer};
  if constexpr (std::is_polymorphic_v<Plain>) {
    handle.address = dynamic_cast<void*>(pointer);
    if (const Type* own = Detail::Remembered(typeid(*pointer))) {
      handle.type = own;
      handle.typed = handle.address;
    }
    handle.initializable = dynamic_cast<IInitializable*>(pointer);
    handle.refreshable = dynamic_cast<IRefreshable*>(pointer);
    handle.dismissible = dynamic_cast<IDismissible*>(pointer);
  }
  return handle;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

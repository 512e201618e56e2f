#pragma once

#include <set>

#include "brask/context/context.h"
#include "brask/exceptions/service_instance_not_found_exception.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// The narrow handle onto a context that a context factory spawned: it resolves only the types that the factory's
/// binding exposes, through the spawned context and on up from there.
class ContextProxy {
 public:
  ContextProxy(Context& context, std::set<const Type*> exposedTypes)
      : _context(context), _exposedTypes(std::move(exposedTypes)) {}

  /// Throws ServiceInstanceNotFoundException for a type that is not exposed, even when the context has it.
  template <class T>
  T& Resolve() const {
    if (!_exposedTypes.contains(&TypeOf<T>())) throw ServiceInstanceNotFoundException(TypeOf<T>());
    return _context->template Resolve<T>();
  }

 private:
  Ref<Context> _context;
  std::set<const Type*> _exposedTypes;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

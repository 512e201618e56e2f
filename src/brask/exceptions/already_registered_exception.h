#pragma once

/// Raised when a type is registered where it already is: a service that already has a created instance, or a payload
/// type that a bus already carries. Nothing in the framework catches it.

#include <stdexcept>
#include <typeindex>

#include "engine/base/types/type_name.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class AlreadyRegisteredException : public std::runtime_error {
 public:
  explicit AlreadyRegisteredException(std::type_index type)
      : std::runtime_error("Service of " + FullTypeName(type) + " is already registered.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

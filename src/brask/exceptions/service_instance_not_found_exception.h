#pragma once

/// An object that no active context owns and that is not being initialized, or a type that a context proxy does
/// not expose. Nothing in the container catches it.

#include <stdexcept>
#include <string>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class ServiceInstanceNotFoundException : public std::runtime_error {
 public:
  explicit ServiceInstanceNotFoundException(const Type& type)
      : std::runtime_error("Service instance of " + type.FullName() +
                           " can not be found in any of the active contexts.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

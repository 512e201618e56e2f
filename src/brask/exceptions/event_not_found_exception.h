#pragma once

/// An event operation on a type that no context up the chain registered. Nothing in the container catches it.

#include <stdexcept>
#include <string>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class EventNotFoundException : public std::runtime_error {
 public:
  explicit EventNotFoundException(const Type& type)
      : std::runtime_error("Event of " + type.FullName() + " can not be found in any context.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

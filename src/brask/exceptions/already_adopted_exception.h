#pragma once

/// A parent asked to adopt a type that it adopts from another child already. Nothing in the container catches it.

#include <stdexcept>
#include <string>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class AlreadyAdoptedException : public std::runtime_error {
 public:
  explicit AlreadyAdoptedException(const Type& type)
      : std::runtime_error("Service of " + type.FullName() + " is already adopted.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

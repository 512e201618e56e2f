#pragma once

/// A type that no context up the chain provides, also for a resolve field or a deferred holder. Nothing in the
/// container catches it.

#include <stdexcept>
#include <string>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class ServiceNotFoundException : public std::runtime_error {
 public:
  explicit ServiceNotFoundException(const Type& type)
      : std::runtime_error("Service of " + type.FullName() + " can not be found in any context.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

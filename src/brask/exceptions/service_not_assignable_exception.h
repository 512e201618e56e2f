#pragma once

/// A service offered as a type that it is not. The container itself never raises it. Nothing in the container catches
/// it.

#include <stdexcept>
#include <string>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class ServiceNotAssignableException : public std::runtime_error {
 public:
  ServiceNotAssignableException(const Type& registerType, const Type& serviceType)
      : std::runtime_error("Register type " + registerType.FullName() + " must be assignable from service type " +
                           serviceType.FullName() + ".") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

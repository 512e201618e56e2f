#pragma once

/// A service whose binding got no `From` operation, when it is made. Nothing in the container catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class InitializationNotDefinedException : public std::runtime_error {
 public:
  InitializationNotDefinedException() : std::runtime_error("Initialization method is not defined.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

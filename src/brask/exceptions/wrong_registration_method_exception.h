#pragma once

/// A context type registered as a service: child contexts go through `RegisterContext`. Nothing in the container
/// catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class WrongRegistrationMethodException : public std::runtime_error {
 public:
  WrongRegistrationMethodException()
      : std::runtime_error(
            "Subcontexts cannot register the context with Register method, RegisterContext method should be used "
            "instead.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

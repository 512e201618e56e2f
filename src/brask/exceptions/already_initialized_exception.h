#pragma once

/// A service, pool or factory registered on a context that has initialized. Nothing in the container catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class AlreadyInitializedException : public std::runtime_error {
 public:
  AlreadyInitializedException() : std::runtime_error("Cannot register service after context initialization.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

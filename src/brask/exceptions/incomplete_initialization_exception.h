#pragma once

/// A child context whose binding was never completed with `FromInstance` or `FromTemplate`. Nothing in the container
/// catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class IncompleteInitializationException : public std::runtime_error {
 public:
  IncompleteInitializationException() : std::runtime_error("The method or operation is not implemented.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

#pragma once

/// A stream operation on a type that no context up the chain registered. Nothing in the container catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class StreamNotFoundException : public std::runtime_error {
 public:
  StreamNotFoundException() : std::runtime_error("Vorn.Brask.ServiceLocator.StreamNotFoundException") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

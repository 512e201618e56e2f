#pragma once

/// A pool that cannot be found. The container itself never raises it. Nothing in the container catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class PoolNotFoundException : public std::runtime_error {
 public:
  PoolNotFoundException() : std::runtime_error("Vorn.Brask.ServiceLocator.PoolNotFoundException") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

#pragma once

/// A timer operation on a type that no context up the chain registered. Nothing in the container catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class TimerNotFoundException : public std::runtime_error {
 public:
  TimerNotFoundException() : std::runtime_error("Vorn.Brask.ServiceLocator.TimerNotFoundException") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

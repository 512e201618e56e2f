#pragma once

#include <stdexcept>

namespace Glimmet::Drive {

/// A command could not be carried out. The application goes on.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Glimmet::Drive

#pragma once

#include <stdexcept>
#include <string>

namespace Glimmet {

/// The program cannot go on. The engine's guards let it through, and `main` prints its one line and exits.
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& line, int status = 1) : std::runtime_error(line), status(status) {}

  int Status() const { return status; }

 private:
  int status;
};

}  // namespace Glimmet

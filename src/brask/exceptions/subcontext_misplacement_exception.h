#pragma once

/// A child of the project context that is neither at the top of the scene nor inside the project context. Nothing in
/// the container catches it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class SubcontextMisplacementException : public std::runtime_error {
 public:
  explicit SubcontextMisplacementException(std::string_view childName)
      : std::runtime_error(
            std::string(childName) +
            "subcontext of the project context must be placed at root or as a child of project context.") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

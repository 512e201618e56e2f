#pragma once

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask {

/// An argument that an operation refuses, with the name of the parameter that carried it.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(const std::string& message, std::string paramName)
      : std::invalid_argument(message), paramName(std::move(paramName)) {}

  const std::string& ParamName() const { return paramName; }

 private:
  std::string paramName;
};

}  // namespace Glimmet::Vorn::Brask

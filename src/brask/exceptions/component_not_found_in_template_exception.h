#pragma once

/// A copy of a template that holds no component of the service type; the copy stays in the scene. Nothing in the
/// container catches it.

#include <stdexcept>
#include <string>
#include <string_view>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class ComponentNotFoundInTemplateException : public std::runtime_error {
 public:
  ComponentNotFoundInTemplateException(std::string_view templateName, const Type& type)
      : std::runtime_error("Template " + std::string(templateName) + " does not contain component " + type.FullName() +
                           ".") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

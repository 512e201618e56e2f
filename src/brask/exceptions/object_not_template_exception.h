#pragma once

/// A scene-context creator whose context template is an object of a loaded scene. Nothing in the container catches it.

#include <stdexcept>
#include <string>

namespace Glimmet::Vorn::Brask::ServiceLocator {

class ObjectNotTemplateException : public std::runtime_error {
 public:
  ObjectNotTemplateException() : std::runtime_error("SceneContextCreator can only be used with templates") {}
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

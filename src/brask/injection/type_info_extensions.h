#pragma once

#include <optional>
#include <vector>

#include "brask/types/module.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// Which classes take part in injection, and which of their fields it fills. Only classes of the container's module
/// and of modules that reference it take part; a walk goes from a class to its bases while they take part.
class TypeInfoExtensions {
 public:
  /// The resolve fields of `type` and of its bases, own class first; nothing when the class takes no part.
  static std::optional<std::vector<const FieldInfo*>> GetResolvingFields(const Type& type);
  /// Whether the module is the container's or references it. The answer is kept for the run.
  static bool IsBraskReferencingAssembly(const Module* module);
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

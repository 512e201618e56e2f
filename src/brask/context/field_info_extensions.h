#pragma once

#include <vector>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// Lists the fields that the type tables declare.
class FieldInfoExtensions {
 public:
  /// The class's own fields and the instance fields that it inherits and may see, then the same for its direct base
  /// class, so inherited fields that are not private come twice. Refuses a class without a base class.
  static std::vector<const FieldInfo*> GetFieldInfos(const Type& type);
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

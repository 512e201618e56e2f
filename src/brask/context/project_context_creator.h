#pragma once

#include "brask/context/context.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// Makes the root of the context tree from the built-in template "ProjectContext", before the first scene loads, and
/// keeps it across scenes. Without that template the run has no project context, and scene contexts are roots.
class ProjectContextCreator {
 public:
  /// Null before it is loaded, or when the template is missing.
  static Context* ProjectContext();

  /// The start-up hook before the first scene. Does nothing while a project context is alive.
  static void LoadProjectContext();
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

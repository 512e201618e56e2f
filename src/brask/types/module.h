#pragma once

#include <string>
#include <vector>

namespace Glimmet::Vorn::Brask {

/// A unit of declared classes, with the modules that it builds on. The container inspects only the classes of its own
/// module and of those that name it among their references. Declare modules as constants that live for the run.
struct Module {
  std::string name;
  std::vector<const Module*> references;
};

/// The container's own module, "Brask.Core".
const Module& BraskCoreModule();

}  // namespace Glimmet::Vorn::Brask

/*
 * Builds the module record on first call; its address then stays fixed.
 */
#include "brask/types/module.h"

namespace Glimmet::Vorn::Brask {

const Module& BraskCoreModule() {
  static const Module module{.name = "Brask.Core", .references = {}};
  return module;
}

}  // namespace Glimmet::Vorn::Brask

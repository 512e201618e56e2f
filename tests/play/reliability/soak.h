#pragma once

#include <cstdlib>

namespace Glimmet {

/// Whether the reliability tests take their long form, as they do under `scripts/soak`.
inline bool IsSoaking() {
  return std::getenv("GLIMMET_SOAK") != nullptr;
}

}  // namespace Glimmet

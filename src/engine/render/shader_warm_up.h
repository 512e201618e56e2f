#pragma once

#include <cstddef>

#include "engine/render/gl_device.h"

namespace Glimmet {

/// A driver compiles the code for a kind of batch when it first meets one, which can take several frames' time. This
/// shows it every kind early, so that the hitches fall into the loading screen and not on the player's first find.
class ShaderWarmUp {
 public:
  /// Rehearses one more kind, if any is left. It starts over when the colour pass is switched. Call it only in a frame
  /// that will be presented: any painting fixes the size of the window's next buffer, and the window may yet be
  /// resized.
  void Continue(GlDevice& device, const ViewStyle& style);

 private:
  size_t next = 0;
  bool isGraded = false;
};

}  // namespace Glimmet

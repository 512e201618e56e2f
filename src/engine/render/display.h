#pragma once

#include "engine/base/math.h"

namespace Glimmet {

/// Where a host shows the frames. Its graphics context is current for as long as it is attached.
class Display {
 public:
  virtual ~Display() = default;

  virtual Vec2 SizeInPixels() const = 0;
  virtual void Present() = 0;

  /// The largest part of the display that has the screen's shape, in whole pixels from the bottom left.
  Rect Viewport() const;
};

}  // namespace Glimmet

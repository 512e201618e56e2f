#pragma once

#include "engine/base/math.h"

namespace Glimmet {

/// Where a host shows the frames. Its graphics context is current for as long as it is attached, once it is made.
class Display {
 public:
  virtual ~Display() = default;

  /// Makes what drawing needs, where the host has only planned it: the first draw asks for it, so that all that comes
  /// before needs none of it.
  virtual void Create() {}
  virtual Vec2 SizeInPixels() const = 0;
  virtual void Present() = 0;
  /// How many presents ago the pixels now in the buffer to be drawn were presented: 1 while it holds the last frame,
  /// 0 when the display cannot say, and then all of the next frame is painted.
  virtual int BufferAge() const { return 0; }

  /// The largest part of the display that has the screen's shape, in whole pixels from the bottom left.
  Rect Viewport() const;
};

}  // namespace Glimmet

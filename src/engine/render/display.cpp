/*
 * Centres the screen's shape in the display, scaled by whichever axis is tighter.
 */
#include "engine/render/display.h"

#include <glm/common.hpp>

#include "engine/render/screen.h"

namespace Glimmet {

Rect Display::Viewport() const {
  const Vec2 available = SizeInPixels();
  const Vec2 scales = available / Screen::Size();
  // Never under one pixel a side, even when the display's size is zero.
  const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(scales.x, scales.y)), 1.0f);
  // Rounds down to a whole pixel: 5 spare pixels leave 2 before the box and 3 after.
  const Vec2 corner = glm::floor((available - size) / 2.0f);
  return Rect::FromCorners(corner, corner + size);
}

}  // namespace Glimmet

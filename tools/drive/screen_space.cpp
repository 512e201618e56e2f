/*
 * Mirrors y about the screen height and projects world points and boxes through the main camera.
 */
#include "drive/screen_space.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Glimmet::Drive {

Vec2 FlipY(Vec2 point) {
  return {point.x, Screen::Height() - point.y};
}

Rect FlipY(Rect box) {
  // The far edge becomes the near one: on a screen 100 high, y 10 and height 20 give y 70.
  return {box.x, Screen::Height() - box.Max().y, box.width, box.height};
}

Vec2 PointOf(Vec3 world) {
  return FlipY(Camera::Main()->WorldToScreenPoint(world));
}

Rect BoxOf(Rect world) {
  const Vec2 first = PointOf({world.Min(), 0});
  const Vec2 second = PointOf({world.Max(), 0});
  return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

}  // namespace Glimmet::Drive

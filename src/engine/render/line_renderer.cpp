/*
 * Turns the stretch between each two neighbouring points into a quad of the line's width, skipping
 * stretches without length.
 */
#include "engine/render/line_renderer.h"

#include <array>

#include "engine/render/draw_list.h"

namespace Glimmet {

void LineRenderer::Draw(DrawList& list) {
  const size_t count = points.size();
  if (count < 2 || width <= 0 || color.a <= 0) return;
  // Closed, four points make four segments, the modulo leading the last back to point 0; open,
  // they make three.
  const size_t segments = loop ? count : count - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Vec2 from = points[i];
    const Vec2 to = points[(i + 1) % count];
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // Repeated points give no direction, and dividing by zero would spoil the corners.
    if (length <= 0) continue;
    const Vec2 side = Vec2(-along.y, along.x) / length * (width / 2);
    const std::array<Vertex, 4> corners = {
        Vertex{.position = from - side, .color = color}, Vertex{.position = to - side, .color = color},
        Vertex{.position = to + side, .color = color}, Vertex{.position = from + side, .color = color}};
    list.AddPolygon(nullptr, corners);
  }
}

}  // namespace Glimmet

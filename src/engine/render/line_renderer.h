#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace Glimmet {

/// A line through points in its node's space, of one width and colour; closed, it runs back to the first point.
/// Each segment is a quad, so corners of thick lines show small notches.
class LineRenderer : public Renderer {
 public:
  LineRenderer(std::vector<Vec2> points, float width, Color color, bool loop = false)
      : points(std::move(points)), width(width), color(color), loop(loop) {}

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { SetVisibleField(points, value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { SetVisibleField(color, value); }
  float Width() const { return width; }

  void Draw(DrawList& list) override;

 private:
  std::vector<Vec2> points;
  float width;
  Color color;
  bool loop;
};

}  // namespace Glimmet

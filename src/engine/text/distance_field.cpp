#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Glimmet {
namespace {

/// In texels: the longest piece that counts as wholly buried or wholly exposed, and how far beside it we look.
constexpr float kPieceLength = 3;
constexpr float kProbeDistance = 0.05f;

// The loops below run for every texel of every new glyph, in the middle of a frame. They use plain floats so that they
// are quick in unoptimised builds too.
struct Edge {
  float x0, y0, x1, y1;

  bool Spans(float y) const { return (y0 <= y) != (y1 <= y); }
  float XAt(float y) const { return x0 + (y - y0) / (y1 - y0) * (x1 - x0); }
  int Winding() const { return y1 > y0 ? 1 : -1; }
};

bool IsInside(const std::vector<Edge>& edges, Vec2 point) {
  int winding = 0;
  for (const Edge& edge : edges) {
    if (edge.Spans(point.y) && edge.XAt(point.y) < point.x) winding += edge.Winding();
  }
  return winding != 0;
}

/// The parts of the edges that border on the outside. Strokes of a glyph may overlap, and an edge that is buried in
/// another stroke would show as a seam.
std::vector<Edge> ExposedEdges(const std::vector<Edge>& edges) {
  std::vector<Edge> exposed;
  for (const Edge& edge : edges) {
    const Vec2 start(edge.x0, edge.y0);
    const Vec2 along = Vec2(edge.x1, edge.y1) - start;
    const float length = glm::length(along);
    const Vec2 aside = Vec2(-along.y, along.x) * (kProbeDistance / length);
    const int pieces = static_cast<int>(std::ceil(length / kPieceLength));
    const Vec2 step = along / static_cast<float>(pieces);
    bool extendsLast = false;
    for (int piece = 0; piece < pieces; ++piece) {
      const Vec2 from = start + step * static_cast<float>(piece);
      const Vec2 middle = from + step / 2.0f;
      const bool buried = IsInside(edges, middle + aside) && IsInside(edges, middle - aside);
      if (!buried) {
        if (!extendsLast) exposed.push_back({from.x, from.y});
        exposed.back().x1 = from.x + step.x;
        exposed.back().y1 = from.y + step.y;
      }
      extendsLast = !buried;
    }
  }
  return exposed;
}

/// For each texel, in rows from the bottom, the squared distance to the nearest edge, at most `reach` squared.
std::vector<float> SquaredDistances(const std::vector<Edge>& edges, int width, int height, float reach) {
  std::vector<float> nearest(static_cast<std::size_t>(width * height), reach * reach);
  for (const Edge& edge : edges) {
    const int left = std::max(0, static_cast<int>(std::min(edge.x0, edge.x1) - reach));
    const int right = std::min(width - 1, static_cast<int>(std::max(edge.x0, edge.x1) + reach));
    const int bottom = std::max(0, static_cast<int>(std::min(edge.y0, edge.y1) - reach));
    const int top = std::min(height - 1, static_cast<int>(std::max(edge.y0, edge.y1) + reach));
    const float alongX = edge.x1 - edge.x0;
    const float alongY = edge.y1 - edge.y0;
    const float inverseLength = 1 / (alongX * alongX + alongY * alongY);
    for (int y = bottom; y <= top; ++y) {
      float* row = nearest.data() + y * width;
      const float toY = static_cast<float>(y) + 0.5f - edge.y0;
      for (int x = left; x <= right; ++x) {
        const float toX = static_cast<float>(x) + 0.5f - edge.x0;
        const float projected = (toX * alongX + toY * alongY) * inverseLength;
        const float t = projected < 0 ? 0 : (projected > 1 ? 1 : projected);
        const float offX = toX - t * alongX;
        const float offY = toY - t * alongY;
        const float squared = offX * offX + offY * offY;
        row[x] = squared < row[x] ? squared : row[x];
      }
    }
  }
  return nearest;
}

/// By how much the winding number changes at each texel of a row, going right.
std::vector<int> WindingSteps(const std::vector<Edge>& edges, int width, float y) {
  std::vector<int> steps(static_cast<std::size_t>(width));
  for (const Edge& edge : edges) {
    if (edge.Spans(y)) steps[std::clamp(static_cast<int>(std::lround(edge.XAt(y))), 0, width - 1)] += edge.Winding();
  }
  return steps;
}

DistanceField Enclose(const std::vector<Contour>& contours, float scale, float margin) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Contour& contour : contours) {
    for (const Vec2 point : contour) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  if (low.x > high.x) return {};
  const Vec2 corner(std::floor(low.x * scale - margin), std::floor(low.y * scale - margin));
  return {.width = static_cast<int>(std::ceil(high.x * scale + margin - corner.x)),
          .height = static_cast<int>(std::ceil(high.y * scale + margin - corner.y)),
          .corner = corner};
}

std::vector<Edge> EdgesOf(const std::vector<Contour>& contours, float scale, Vec2 corner) {
  constexpr float kShortestEdge = 1e-4f;
  std::vector<Edge> edges;
  for (const Contour& contour : contours) {
    if (contour.empty()) continue;
    Vec2 from = contour.back() * scale - corner;
    for (const Vec2 point : contour) {
      const Vec2 to = point * scale - corner;
      if (glm::distance(from, to) < kShortestEdge) continue;
      edges.push_back({from.x, from.y, to.x, to.y});
      from = to;
    }
  }
  return edges;
}

}  // namespace

DistanceField MakeDistanceField(const std::vector<Contour>& contours, float scale, int spread) {
  const auto reach = static_cast<float>(spread);
  DistanceField field = Enclose(contours, scale, reach);
  const std::vector<Edge> edges = EdgesOf(contours, scale, field.corner);
  const std::vector<float> squared = SquaredDistances(ExposedEdges(edges), field.width, field.height, reach);

  field.texels.reserve(squared.size());
  for (int y = field.height - 1; y >= 0; --y) {
    const std::vector<int> steps = WindingSteps(edges, field.width, static_cast<float>(y) + 0.5f);
    int winding = 0;
    for (int x = 0; x < field.width; ++x) {
      winding += steps[x];
      const float distance = std::sqrt(squared[y * field.width + x]) / reach;
      field.texels.push_back(static_cast<std::uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance)));
    }
  }
  return field;
}

}  // namespace Glimmet

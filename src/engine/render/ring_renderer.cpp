#include "engine/render/ring_renderer.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"

namespace Glimmet {
namespace {

/// A circle of radius r pixels strays about a fifth of a pixel from a polygon of 5 * sqrt(r) sides.
constexpr float kSegmentsPerRootRadius = 5;
constexpr float kLeastSegments = 12;
constexpr float kMostSegments = 128;

/// The ring's colour at one distance from its centre.
struct Stop {
  float radius;
  Color color;
};

/// A texture would blur when zoomed and paint the whole disc; bands that blend over one pixel do neither.
void AddBands(DrawList& list, std::span<const Stop> stops, int segments) {
  Vec2 from(1, 0);
  for (int segment = 1; segment <= segments; ++segment) {
    const float angle = 2 * std::numbers::pi_v<float> * (segment % segments) / segments;
    const Vec2 to(std::cos(angle), std::sin(angle));
    for (size_t i = 1; i < stops.size(); ++i) {
      const Stop& inner = stops[i - 1];
      const Stop& outer = stops[i];
      if (outer.radius <= inner.radius) continue;
      const Vertex corners[] = {{from * inner.radius, {}, inner.color},
                                {from * outer.radius, {}, outer.color},
                                {to * outer.radius, {}, outer.color},
                                {to * inner.radius, {}, inner.color}};
      list.AddPolygon(nullptr, corners);
    }
    from = to;
  }
}

}  // namespace

void RingRenderer::Draw(DrawList& list) {
  const float pixelsPerUnit = list.PixelsPerUnit();
  const float ring = ringThickness / 2;
  const float outline = ring + outlineThickness;
  if (!(pixelsPerUnit > 0) || !list.IsInView(Rect::FromCorners(-Vec2(radius + outline), Vec2(radius + outline))))
    return;

  const float feather = 0.5f / pixelsPerUnit;
  const Color edge = outlineThickness > 0 ? outlineColor : ringColor;
  std::array<Stop, 8> stops{{{radius - outline - feather, Color::Clear()},
                             {radius - outline + feather, edge},
                             {radius - ring - feather, edge},
                             {radius - ring + feather, ringColor},
                             {radius + ring - feather, ringColor},
                             {radius + ring + feather, edge},
                             {radius + outline - feather, edge},
                             {radius + outline + feather, Color::Clear()}}};
  // Lines thinner than a pixel would make the bands overlap.
  float reached = 0;
  for (Stop& stop : stops) reached = stop.radius = std::max(stop.radius, reached);
  AddBands(list, stops,
           std::clamp(kSegmentsPerRootRadius * std::sqrt(reached * pixelsPerUnit), kLeastSegments, kMostSegments));
}

}  // namespace Glimmet

#pragma once

#include <array>
#include <functional>

#include "engine/render/draw_batch.h"

namespace Glimmet {

/// A convex polygon on its way through the clips, each of which may add corners.
struct ClipPolygon {
  static constexpr int kCapacity = 32;

  std::array<DrawVertex, kCapacity> corners;
  int count = 0;

  void Add(const DrawVertex& corner) {
    if (count < kCapacity) corners[count++] = corner;
  }
};

/// A rectangle with rounded corners, in pixels, that cuts polygons to its shape.
///
/// Cutting the geometry, with a strip that fades out along each arc, needs no stencil and no work for each pixel,
/// which is what a software rasteriser pays for.
class ClipRegion {
 public:
  using Sink = std::function<void(const ClipPolygon&)>;

  /// `halfWidth` and `halfHeight` lead from the centre to the middles of two sides.
  ClipRegion(Vec2 centre, Vec2 halfWidth, Vec2 halfHeight, float cornerRadius);

  /// Whether the polygon can be drawn as it is.
  bool Contains(const ClipPolygon& polygon) const;
  /// Whether all of the polygon lies beyond one side, by more than a pixel, so that no piece of it is kept.
  bool Misses(const ClipPolygon& polygon) const;
  /// Hands the pieces that lie inside to `sink`.
  void Cut(const ClipPolygon& polygon, const Sink& sink) const;

 private:
  /// The part on the inner side of the line `dot(normal, point) = limit`, both in the region's own axes.
  ClipPolygon Keep(const ClipPolygon& polygon, Vec2 normal, float limit) const;
  void CutCorner(const ClipPolygon& polygon, Vec2 side, const Sink& sink) const;
  Vec2 ToLocal(Vec2 point) const;

  Vec2 centre;
  Vec2 halfSize;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  float radius;
};

}  // namespace Glimmet

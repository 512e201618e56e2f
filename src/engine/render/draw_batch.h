#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace Glimmet {

/// A vertex as the graphics device takes it.
struct DrawVertex {
  /// In the target's pixels from the bottom left.
  Vec2 position;
  /// In pixels of the texture's full-size level.
  Vec2 texel;
  /// Premultiplied.
  Vec4 color;

  bool operator==(const DrawVertex&) const = default;
};

/// Rings that are worked out for each pixel. A vertex's texel is its offset in pixels from its ring's centre, and its
/// colour holds that ring's measures in pixels: the radius, and how far the ring and its outline reach to each side
/// of it. So rings of any size, in one pair of colours, share a batch.
struct RingMaterial {
  /// Premultiplied.
  Vec4 ringColor{};
  Vec4 outlineColor{};

  bool operator==(const RingMaterial&) const = default;
};

/// What the triangles of one batch have in common.
struct Material {
  /// Null for plain colour and for a ring. Only good for the frame in which the list was made.
  Texture* texture = nullptr;
  int level = 0;
  /// A glyph's coverage is its sheet's value times x, plus y.
  Vec2 glyphRamp{1, 0};
  std::optional<RingMaterial> ring;

  bool operator==(const Material&) const = default;
};

/// A run of triangles that one draw call paints.
struct DrawBatch {
  Material material;
  /// Of an opaque texture, untinted, or of opaque plain colours: the device can leave out most of the work for each
  /// pixel.
  bool isCopy = false;
  int firstVertex = 0;
  int vertexCount = 0;
  /// The corners of the box in pixels that holds all of its triangles.
  Vec2 low{INFINITY};
  Vec2 high{-INFINITY};

  bool operator==(const DrawBatch&) const = default;
};

struct DrawData {
  Vec2 size{};
  std::vector<DrawVertex> vertices;
  std::vector<DrawBatch> batches;
  /// Upright rectangles in pixels that an opaque copy paints whatever lay beneath them: what they hold need not be
  /// cleared first.
  std::vector<Rect> covered;

  bool operator==(const DrawData&) const = default;
};

}  // namespace Glimmet

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/clip_region.h"
#include "engine/render/draw_batch.h"
#include "engine/render/sprite.h"

namespace Glimmet {

/// A corner of a free-form shape.
struct Vertex {
  Vec2 position{};
  /// In pixels from the texture's top left.
  Vec2 texel{};
  Color color{1, 1, 1, 1};
};

/// How a glyph sheet's value, from 0 to 1, turns into coverage: `(value - edge) * sharpness + 0.5`.
struct GlyphStyle {
  float edge = 0.5f;
  float sharpness = 1;
};

/// A ring with an outline on both sides.
struct RingStyle {
  /// To the middle of the ring's line.
  float radius = 0.5f;
  float ringThickness = 0.08f;
  /// Of each of the two outlines.
  float outlineThickness = 0.03f;
  Color ringColor;
  Color outlineColor;
};

/// Collects the shapes of one view, in drawing order, as batches of clipped triangles.
///
/// Shapes are given in the units of the current transform, y up, with straight-alpha colours. Those that are fully
/// transparent or out of view cost next to nothing.
class DrawList {
 public:
  /// Empties the list for a target of `size` pixels that shows the world rectangle `view`. A list that is `drawnAtOnce`
  /// (a capture of a whole picture) has each texture's level of detail made for it if need be; a frame's list draws a
  /// level that is still being made with the finest copy that is ready (`Texture::DrawableLevel`).
  void Begin(Rect view, Vec2 size, bool drawnAtOnce = false);

  void SetTransform(const Mat4& localToWorld);
  /// The target's pixels to one unit of the current transform.
  float PixelsPerUnit() const;
  /// Where a point of the current transform falls on the target.
  Vec2 ToPixels(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

  bool IsInView(Rect rect) const;

  /// Until the matching `PopClip`, keeps only what lies inside the rectangle. Clips nest.
  void PushClip(Rect rect, float cornerRadius = 0);
  void PopClip();
  void ClearClips() { clips.clear(); }

  void AddRect(Rect rect, Color color);
  /// Stretches the sprite over the rectangle; a negative width or height mirrors it. `level` takes the place of the
  /// texture's level of detail that fits the size: sprites that share one also share a draw call.
  void AddSprite(const Sprite& sprite, Rect rect, Color color, std::optional<int> level = std::nullopt);
  /// The texture's level of detail that fits the sprite at that size.
  int LevelFor(const Sprite& sprite, Rect rect) const;
  /// As `AddSprite`, but the borders keep their size, times `borderScale`. Borders that do not fit shrink evenly.
  void AddSliced(const Sprite& sprite, Rect rect, Color color, float borderScale = 1);
  /// A convex polygon of up to eight corners, in either winding. Without a texture it is plainly coloured.
  void AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners);
  /// The region `texels` of a glyph sheet. `slant` shifts x by that much for each unit above the rectangle's bottom.
  void AddGlyph(const std::shared_ptr<Texture>& sheet, Rect texels, Rect rect, Color color, GlyphStyle style = {},
                float slant = 0);
  /// Around the origin, with smooth edges at any scale.
  void AddRing(const RingStyle& style);

  const DrawData& Data() const { return data; }
  /// Whether a texture was drawn at a coarser level of detail than its size asks for while that one is being made.
  bool HasStandIns() const { return hasStandIns; }

 private:
  Material MaterialFor(const std::shared_ptr<Texture>& texture, float texelsPerPixel) const;
  Material MaterialAt(const std::shared_ptr<Texture>& texture, int level) const;
  float TexelsPerPixelOf(const Sprite& sprite, Rect rect) const;
  ClipPolygon Quad(Rect rect, Rect texels, Color color) const;
  void Add(const Material& material, const ClipPolygon& polygon);
  void AddClipped(const Material& material, const ClipPolygon& polygon, size_t clipCount);
  void Emit(const Material& material, const ClipPolygon& polygon);
  /// The batch that a shape of that kind and box joins, made when none fits.
  DrawBatch& BatchFor(const Material& material, bool isCopy, Vec2 low, Vec2 high);

  Rect view{};
  bool drawnAtOnce = false;
  mutable bool hasStandIns = false;
  Vec2 origin{};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  std::vector<ClipRegion> clips;
  DrawData data;
};

}  // namespace Glimmet

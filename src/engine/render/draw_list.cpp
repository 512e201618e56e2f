#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

namespace Glimmet {
namespace {

/// A level serves from 0.84 to 1.68 of its texels to a pixel: neither blurred nor skipping any.
constexpr float kLevelBias = 0.25f;
/// A level that was let go is asked for once a draw comes within this much of it, so that it is mostly back in time.
constexpr float kLevelApproach = 0.1f;
constexpr int kRingSegments = 10;
constexpr float kRingStep = 2 * std::numbers::pi_v<float> / kRingSegments;
/// How many batches a shape may be drawn before, when it overlaps none of them, to join an earlier batch of its kind.
/// Each of them costs a shift of its vertices.
constexpr int kMostBatchesPassed = 8;
constexpr float kInvisibleAlpha = 0.5f / 255;
const Vec4 kWhite(1);

Vec4 Premultiplied(Color color) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
  return {Vec3(straight) * straight.a, straight.a};
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

bool IsVisible(const ClipPolygon& polygon, Vec2 targetSize) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  float alpha = 0;
  for (int i = 0; i < polygon.count; ++i) {
    low = glm::min(low, polygon.corners[i].position);
    high = glm::max(high, polygon.corners[i].position);
    alpha = std::max(alpha, polygon.corners[i].color.a);
  }
  return alpha > kInvisibleAlpha && low.x < high.x && low.y < high.y && high.x > 0 && high.y > 0 &&
         low.x < targetSize.x && low.y < targetSize.y;
}

/// How far a corner that a clip cut may lie from the line that it was cut on, by the rounding of the cut: far less than
/// the pixel that is left uncovered inside each edge of a covered rectangle.
constexpr float kCutRounding = 1.0f / 64;

/// The rectangle that the polygon fills when it is an upright one, as a rectangle cut from an upright one is, with
/// its corners off the box's by no more than the rounding of the cut.
std::optional<Rect> UprightRectangleOf(const ClipPolygon& polygon, Vec2 low, Vec2 high) {
  if (!glm::all(glm::greaterThan(high - low, Vec2(2 * kCutRounding)))) return std::nullopt;
  int cornersOfTheBox = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 corner = polygon.corners[i].position;
    const glm::bvec2 isLow = glm::lessThanEqual(corner - low, Vec2(kCutRounding));
    const glm::bvec2 isHigh = glm::lessThanEqual(high - corner, Vec2(kCutRounding));
    if (!(isLow.x || isHigh.x) || !(isLow.y || isHigh.y)) return std::nullopt;
    cornersOfTheBox |= 1 << (isHigh.x + 2 * isHigh.y);
  }
  // A convex polygon with a corner near each of the box's holds all of the box but a strip that thin at each side.
  if (cornersOfTheBox != 0b1111) return std::nullopt;
  return Rect::FromCorners(low + kCutRounding, high - kCutRounding);
}

float TexelsPerPixel(float texels, float pixels) {
  return std::abs(texels) / std::max(std::abs(pixels), 1e-6f);
}

}  // namespace

void DrawList::Begin(Rect newView, Vec2 size, bool newDrawnAtOnce) {
  view = newView;
  drawnAtOnce = newDrawnAtOnce;
  hasStandIns = false;
  data.size = size;
  data.vertices.clear();
  data.batches.clear();
  data.covered.clear();
  clips.clear();
  SetTransform(Mat4(1));
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  const Vec2 scale = data.size / Vec2(view.width, view.height);
  origin = (Vec2(localToWorld[3]) - Vec2(view.x, view.y)) * scale;
  xAxis = Vec2(localToWorld[0]) * scale;
  yAxis = Vec2(localToWorld[1]) * scale;
}

float DrawList::PixelsPerUnit() const {
  return std::sqrt(std::abs(Cross(xAxis, yAxis)));
}

bool DrawList::IsInView(Rect rect) const {
  return IsVisible(Quad(rect, {}, Color::White()), data.size);
}

void DrawList::PushClip(Rect rect, float cornerRadius) {
  const Vec2 half(rect.width / 2, rect.height / 2);
  clips.emplace_back(ToPixels(Vec2(rect.x, rect.y) + half), xAxis * half.x, yAxis * half.y,
                     cornerRadius * PixelsPerUnit());
}

void DrawList::PopClip() {
  clips.pop_back();
}

void DrawList::AddRect(Rect rect, Color color) {
  const ClipPolygon quad = Quad(rect, {}, color);
  // Nothing that was drawn before shows through an opaque rectangle over all of the target, such as a full-screen ad.
  const bool isUpright = xAxis.y == 0 && yAxis.x == 0;
  if (clips.empty() && color.a >= 1 && isUpright) {
    const Vec2 low = glm::min(quad.corners[0].position, quad.corners[2].position);
    const Vec2 high = glm::max(quad.corners[0].position, quad.corners[2].position);
    if (low.x <= 0 && low.y <= 0 && high.x >= data.size.x && high.y >= data.size.y) {
      data.vertices.clear();
      data.batches.clear();
      data.covered.clear();
    }
  }
  Add({}, quad);
}

void DrawList::AddSprite(const Sprite& sprite, Rect rect, Color color, std::optional<int> level) {
  const ClipPolygon quad = Quad(rect, sprite.rect, color);
  if (!IsVisible(quad, data.size)) return;
  Material material = MaterialFor(sprite.texture, TexelsPerPixelOf(sprite, rect));
  if (level && material.texture) material = MaterialAt(sprite.texture, *level);
  Add(material, quad);
}

int DrawList::LevelFor(const Sprite& sprite, Rect rect) const {
  return MaterialFor(sprite.texture, TexelsPerPixelOf(sprite, rect)).level;
}

float DrawList::TexelsPerPixelOf(const Sprite& sprite, Rect rect) const {
  const float across = TexelsPerPixel(sprite.rect.width, rect.width * glm::length(xAxis));
  const float down = TexelsPerPixel(sprite.rect.height, rect.height * glm::length(yAxis));
  return std::sqrt(across * down);
}

void DrawList::AddSliced(const Sprite& sprite, Rect rect, Color color, float borderScale) {
  if (!sprite.HasBorder()) return AddSprite(sprite, rect, color);
  if (!IsInView(rect)) return;

  const SpriteBorder& border = sprite.border;
  float unit = borderScale / sprite.pixelsPerUnit;
  if (const float both = border.left + border.right; both > 0) unit = std::min(unit, std::abs(rect.width) / both);
  if (const float both = border.top + border.bottom; both > 0) unit = std::min(unit, std::abs(rect.height) / both);
  const Vec2 step(std::copysign(unit, rect.width), std::copysign(unit, rect.height));
  const float right = rect.x + rect.width;
  const float top = rect.y + rect.height;
  const float xs[] = {rect.x, rect.x + border.left * step.x, right - border.right * step.x, right};
  const float ys[] = {rect.y, rect.y + border.bottom * step.y, top - border.top * step.y, top};
  const Rect& source = sprite.rect;
  const float us[] = {source.x, source.x + border.left, source.x + source.width - border.right,
                      source.x + source.width};
  const float vs[] = {source.y + source.height, source.y + source.height - border.bottom, source.y + border.top,
                      source.y};

  const Material material = MaterialFor(sprite.texture, TexelsPerPixel(1, unit * PixelsPerUnit()));
  const Vec4 tint = Premultiplied(color);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      ClipPolygon patch;
      for (const auto& [x, y] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        patch.Add({ToPixels({xs[column + x], ys[row + y]}), {us[column + x], vs[row + y]}, tint});
      }
      Add(material, patch);
    }
  }
}

void DrawList::AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners) {
  ClipPolygon polygon;
  for (const Vertex& corner : corners)
    polygon.Add({ToPixels(corner.position), corner.texel, Premultiplied(corner.color)});
  if (!IsVisible(polygon, data.size)) return;
  float texelArea = 0;
  float pixelArea = 0;
  const DrawVertex& first = polygon.corners[0];
  for (int i = 2; i < polygon.count; ++i) {
    const DrawVertex& second = polygon.corners[i - 1];
    const DrawVertex& third = polygon.corners[i];
    texelArea += Cross(second.texel - first.texel, third.texel - first.texel);
    pixelArea += Cross(second.position - first.position, third.position - first.position);
  }
  Add(MaterialFor(texture, std::sqrt(TexelsPerPixel(texelArea, pixelArea))), polygon);
}

void DrawList::AddGlyph(const std::shared_ptr<Texture>& sheet, Rect texels, Rect rect, Color color, GlyphStyle style,
                        float slant) {
  ClipPolygon quad = Quad(rect, texels, color);
  for (const int upper : {2, 3}) quad.corners[upper].position += xAxis * (slant * rect.height);
  Add({.texture = sheet.get(), .glyphRamp = {style.sharpness, 0.5f - style.edge * style.sharpness}}, quad);
}

void DrawList::AddRing(const RingStyle& style) {
  const float scale = PixelsPerUnit();
  if (!(scale > 0)) return;
  const float ringReach = style.ringThickness / 2;
  const Vec3 measures = Vec3(style.radius, ringReach, ringReach + style.outlineThickness) * scale;
  const Material material{.ring = {{Premultiplied(style.ringColor), Premultiplied(style.outlineColor)}}};
  const Vec4 measuresAsColor(measures, 1);

  // A coarse band that covers the lines and their soft edges, and leaves the middle unpainted.
  static const std::array<Vec2, kRingSegments> kSpokes = [] {
    std::array<Vec2, kRingSegments> spokes;
    for (int spoke = 0; spoke < kRingSegments; ++spoke) {
      const float angle = spoke * kRingStep;
      spokes[spoke] = {std::cos(angle), std::sin(angle)};
    }
    return spokes;
  }();
  const float inner = std::max(measures.x - measures.z - 1, 0.0f);
  const float outer = (measures.x + measures.z + 1) / std::cos(kRingStep / 2);
  // The band lies more than a pixel inside this square: a clip that holds the square holds each of its pieces, and
  // one that the square misses keeps none of them, so the pieces are tested against the clips once for the ring.
  ClipPolygon around;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
    around.Add({.position = ToPixels(corner * (outer + 1) / scale)});
  size_t clipCount = clips.size();
  while (clipCount > 0 && clips[clipCount - 1].Contains(around)) --clipCount;
  for (size_t clip = 0; clip < clipCount; ++clip) {
    if (clips[clip].Misses(around)) return;
  }
  for (int segment = 0; segment < kRingSegments; ++segment) {
    ClipPolygon piece;
    for (const auto& [side, distance] : {std::pair(0, inner), {0, outer}, {1, outer}, {1, inner}}) {
      const Vec2 offset = kSpokes[(segment + side) % kRingSegments] * distance;
      piece.Add({ToPixels(offset / scale), offset, measuresAsColor});
    }
    if (IsVisible(piece, data.size)) AddClipped(material, piece, clipCount);
  }
}

Material DrawList::MaterialFor(const std::shared_ptr<Texture>& texture, float texelsPerPixel) const {
  if (!texture) return {};
  const float level = std::log2(texelsPerPixel) + kLevelBias;
  const float last = texture->Levels().size() - 1;
  const int wanted = level > 0 ? static_cast<int>(std::min(level, last)) : 0;
  const Material material = MaterialAt(texture, wanted);
  const float near = level - kLevelApproach;
  texture->Approach(near > 0 ? static_cast<int>(std::min(near, last)) : 0);
  // A level that this draw has just asked for is on its way as well.
  hasStandIns = hasStandIns || (material.level != wanted && texture->IsMakingFullSize());
  return material;
}

Material DrawList::MaterialAt(const std::shared_ptr<Texture>& texture, int level) const {
  level = std::clamp<int>(level, 0, texture->Levels().size() - 1);
  const int drawn = texture->DrawableLevel(level, drawnAtOnce);
  hasStandIns = hasStandIns || (drawn != level && texture->IsMakingFullSize());
  return {.texture = texture.get(), .level = drawn};
}

ClipPolygon DrawList::Quad(Rect rect, Rect texels, Color color) const {
  const Vec4 tint = Premultiplied(color);
  ClipPolygon quad;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    quad.Add({ToPixels({rect.x + rect.width * corner.x, rect.y + rect.height * corner.y}),
              {texels.x + texels.width * corner.x, texels.y + texels.height * (1 - corner.y)},
              tint});
  }
  return quad;
}

void DrawList::Add(const Material& material, const ClipPolygon& polygon) {
  if (IsVisible(polygon, data.size)) AddClipped(material, polygon, clips.size());
}

void DrawList::AddClipped(const Material& material, const ClipPolygon& polygon, size_t clipCount) {
  if (polygon.count < 3) return;
  while (clipCount > 0 && clips[clipCount - 1].Contains(polygon)) --clipCount;
  if (clipCount == 0) return Emit(material, polygon);
  clips[clipCount - 1].Cut(polygon, [&](const ClipPolygon& piece) { AddClipped(material, piece, clipCount - 1); });
}

void DrawList::Emit(const Material& material, const ClipPolygon& polygon) {
  bool isCopy = material.texture && material.texture->IsOpaque();
  for (int i = 0; i < polygon.count; ++i) isCopy &= polygon.corners[i].color == kWhite;
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (int i = 0; i < polygon.count; ++i) {
    low = glm::min(low, polygon.corners[i].position);
    high = glm::max(high, polygon.corners[i].position);
  }
  DrawBatch& batch = BatchFor(material, isCopy, low, high);
  const int count = (polygon.count - 2) * 3;
  const auto end = data.vertices.insert(data.vertices.begin() + batch.firstVertex + batch.vertexCount, count, {});
  for (int i = 2; i < polygon.count; ++i) {
    std::ranges::copy(std::initializer_list{polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]},
                      end + (i - 2) * 3);
  }
  for (DrawBatch* later = &batch + 1; later != data.batches.data() + data.batches.size(); ++later) {
    later->firstVertex += count;
  }
  batch.vertexCount += count;
  batch.low = glm::min(batch.low, low);
  batch.high = glm::max(batch.high, high);
  // Blended or not, an opaque and untinted texture leaves nothing of what lay beneath it.
  if (!isCopy) return;
  if (const std::optional<Rect> covered = UprightRectangleOf(polygon, low, high)) data.covered.push_back(*covered);
}

DrawBatch& DrawList::BatchFor(const Material& material, bool isCopy, Vec2 low, Vec2 high) {
  // A shape can be drawn before the batches that it does not overlap, and so join an earlier one of its kind. The
  // margin keeps a pixel on a shared edge with the shape that covered it before.
  const auto overlaps = [&](const DrawBatch& batch) {
    return low.x < batch.high.x + 1 && batch.low.x < high.x + 1 && low.y < batch.high.y + 1 && batch.low.y < high.y + 1;
  };
  std::vector<DrawBatch>& batches = data.batches;
  for (int passed = 0; passed < kMostBatchesPassed && passed < std::ssize(batches); ++passed) {
    DrawBatch& batch = batches[batches.size() - 1 - passed];
    if (batch.material == material && batch.isCopy == isCopy) return batch;
    if (overlaps(batch)) break;
  }
  // A copy may also join blended triangles, but a picture's feathered corners must not make all of it pay for
  // blending, which the search above avoids when the picture's copies lie apart.
  if (!batches.empty() && batches.back().material == material && isCopy) return batches.back();
  const int first = batches.empty() ? 0 : batches.back().firstVertex + batches.back().vertexCount;
  return batches.emplace_back(DrawBatch{.material = material, .isCopy = isCopy, .firstVertex = first});
}

}  // namespace Glimmet

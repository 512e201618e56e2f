#include "engine/render/damage.h"

#include <cstring>

#include <glm/common.hpp>

namespace Glimmet {
namespace {

constexpr uint64_t kContentsChanging = UINT64_MAX;
/// Beyond the box of a batch's corners: the rasteriser snaps the corners to a grid finer than a pixel.
constexpr float kMargin = 1;
/// Further than a corner moves when the rasteriser snaps it to its grid.
constexpr float kSnap = 1.0f / 64;

Rect BoxOf(const DrawBatch& batch, Vec2 size) {
  const Vec2 low = glm::max(glm::floor(batch.low) - kMargin, Vec2(0));
  const Vec2 high = glm::min(glm::ceil(batch.high) + kMargin, size);
  if (!(low.x < high.x && low.y < high.y)) return {};
  return Rect::FromCorners(low, high);
}

Rect TriangleBox(const DrawVertex* corners, Vec2 size) {
  DrawBatch triangle;
  for (int i = 0; i < 3; ++i) {
    triangle.low = glm::min(triangle.low, corners[i].position);
    triangle.high = glm::max(triangle.high, corners[i].position);
  }
  return BoxOf(triangle, size);
}

bool HaveTheSameKind(const DrawBatch& one, const DrawBatch& other) {
  return one.material == other.material && one.isCopy == other.isCopy;
}

}  // namespace

std::vector<uint64_t> ContentsOf(const DrawData& data) {
  std::vector<uint64_t> contents(data.batches.size());
  for (size_t i = 0; i < data.batches.size(); ++i) {
    const Material& material = data.batches[i].material;
    if (!material.texture) continue;
    const Texture::Level& level = material.texture->Levels()[material.level];
    contents[i] = level.storage && !level.IsStale() ? level.storage->Contents() : kContentsChanging;
  }
  return contents;
}

// A pixel outside the damage lies outside the box of every batch that was left unpaired, of either frame, and of every
// pair whose vertices or texture contents differ, so that none of them paints it in either frame. What does paint it
// are pairs of batches equal in kind, vertices and contents, which come in the same order in both frames, since the
// pairs are a common prefix and a common suffix of the two lists. Painted on the same clear, in the same style and at
// the same size, the pixel ends the same in both: the place of a batch's vertices in the list changes nothing.
Rect Damage(const DrawData& shown, std::span<const uint64_t> shownContents, const DrawData& next,
            std::span<const uint64_t> nextContents) {
  const std::vector<DrawBatch>& before = shown.batches;
  const std::vector<DrawBatch>& after = next.batches;
  const size_t shared = std::min(before.size(), after.size());
  size_t prefix = 0;
  while (prefix < shared && HaveTheSameKind(before[prefix], after[prefix])) ++prefix;
  size_t suffix = 0;
  while (suffix < shared - prefix &&
         HaveTheSameKind(before[before.size() - 1 - suffix], after[after.size() - 1 - suffix]))
    ++suffix;

  Rect damage;
  const auto damageIfDifferent = [&](size_t old, size_t now) {
    const DrawBatch& one = before[old];
    const DrawBatch& other = after[now];
    const bool sameContents = shownContents[old] == nextContents[now] && nextContents[now] != kContentsChanging;
    const bool sameVertices = one.vertexCount == other.vertexCount &&
                              std::memcmp(&shown.vertices[one.firstVertex], &next.vertices[other.firstVertex],
                                          sizeof(DrawVertex) * one.vertexCount) == 0;
    if (sameContents && sameVertices) return;
    damage = Union(damage, BoxOf(one, shown.size));
    damage = Union(damage, BoxOf(other, next.size));
  };
  for (size_t i = 0; i < prefix; ++i) damageIfDifferent(i, i);
  for (size_t i = 1; i <= suffix; ++i) damageIfDifferent(before.size() - i, after.size() - i);
  for (size_t i = prefix; i < before.size() - suffix; ++i) damage = Union(damage, BoxOf(before[i], shown.size));
  for (size_t i = prefix; i < after.size() - suffix; ++i) damage = Union(damage, BoxOf(after[i], next.size));

  return damage;
}

Rect OverWholeTriangles(Rect damage, const DrawData& next) {
  // The rasteriser sets a triangle up from the corner of the part that a scissor leaves of it, so that one cut short
  // rounds its colours otherwise than when it is drawn whole. So none is cut: one inside is drawn whole, as a full
  // repaint draws it, and paints nothing outside; one outside is left out, and would have painted nothing inside.
  for (bool grown = !damage.IsEmpty(); grown;) {
    grown = false;
    for (size_t corner = 0; corner + 2 < next.vertices.size(); corner += 3) {
      const Rect box = TriangleBox(&next.vertices[corner], next.size);
      if (damage.Intersection(box).IsEmpty() || damage.Intersection(box) == box) continue;
      damage = Union(damage, box);
      grown = true;
    }
  }
  return damage;
}

std::vector<std::pair<int, int>> RunsWithin(const DrawData& data, const DrawBatch& batch, const Rect& box) {
  std::vector<std::pair<int, int>> runs;
  for (int corner = batch.firstVertex; corner < batch.firstVertex + batch.vertexCount; corner += 3) {
    if (box.Intersection(TriangleBox(&data.vertices[corner], data.size)).IsEmpty()) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == corner) {
      runs.back().second += 3;
    } else {
      runs.emplace_back(corner, 3);
    }
  }
  return runs;
}

Rect Union(const Rect& one, const Rect& other) {
  if (one.IsEmpty()) return other;
  if (other.IsEmpty()) return one;
  return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

std::vector<Rect> Uncovered(const Rect& box, std::span<const Rect> covered) {
  std::vector<Rect> parts{box};
  for (const Rect& cover : covered) {
    // A copy paints each pixel whose centre lies inside it. One whose centre lies on its edge goes to one side or the
    // other by the rasteriser's rules, and the corners are snapped to its grid first: so a pixel is left uncleared
    // only with its centre further inside than that.
    const Rect inside =
        Rect::FromCorners(glm::floor(cover.Min() + (kSnap - 0.5f)) + 1.0f, glm::ceil(cover.Max() - (kSnap + 0.5f)));
    if (inside.IsEmpty()) continue;
    std::vector<Rect> left;
    for (const Rect& part : parts) {
      const Rect common = part.Intersection(inside);
      if (common.IsEmpty()) {
        left.push_back(part);
        continue;
      }
      // Below and above the common part over the whole width, and beside it within its rows.
      for (const Rect& piece : {Rect::FromCorners(part.Min(), {part.Max().x, common.y}),
                                Rect::FromCorners({part.x, common.Max().y}, part.Max()),
                                Rect::FromCorners({part.x, common.y}, {common.x, common.Max().y}),
                                Rect::FromCorners({common.Max().x, common.y}, {part.Max().x, common.Max().y})}) {
        if (!piece.IsEmpty()) left.push_back(piece);
      }
    }
    parts = std::move(left);
  }
  return parts;
}

}  // namespace Glimmet

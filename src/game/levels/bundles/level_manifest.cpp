/*
 * Turns the JSON text of a bundle into a manifest and refuses it as a whole at the first broken
 * rule, so a caller gets a checked manifest or nothing. Format and counts are tested before the
 * entries are walked.
 */
#include "game/levels/bundles/level_manifest.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/types/plain_json.h"
#include "engine/render/picture.h"

namespace Glimmet::Pexo {
namespace {

using BundleFormat::kFormat;
using BundleFormat::kMaxDifferences;
using BundleFormat::kMaxOutlinePoints;
using BundleFormat::kMaxTags;

// The bound applies to both signs, so a point may lie outside the picture to some extent.
constexpr float kMaxCoordinate = 2 * Picture::kMaxSide;

bool IsCoordinate(float value) {
  // NaN fails this comparison too, and is thereby refused.
  return std::abs(value) <= kMaxCoordinate;
}

bool IsPoint(const LevelManifest::Point& point) {
  return point.size() == 2 && std::ranges::all_of(point, IsCoordinate);
}

bool IsWellFormed(const LevelManifest::Entry& entry) {
  return entry.index >= 0 && IsPoint(entry.place) && IsPoint(entry.ring.center) && entry.ring.radius > 0 &&
         IsCoordinate(entry.ring.radius) && entry.outline.size() <= kMaxOutlinePoints &&
         std::ranges::all_of(entry.outline, IsPoint);
}

}  // namespace

std::optional<LevelManifest> LevelManifest::Parse(std::string_view document) {
  std::optional<LevelManifest> manifest = PlainJson::FromJson<LevelManifest>(document);
  if (!manifest || manifest->format != kFormat) return std::nullopt;
  if (manifest->tags.size() > kMaxTags || manifest->differences.size() > kMaxDifferences) return std::nullopt;
  std::set<int> indexes;
  for (const Entry& entry : manifest->differences) {
    // `insert` reports false for an index already seen: 0, 1, 1 fails at the third entry.
    if (!IsWellFormed(entry) || !indexes.insert(entry.index).second) return std::nullopt;
  }
  return manifest;
}

}  // namespace Glimmet::Pexo

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types/field_table.h"
#include "game/levels/bundles/bundle_format.h"

namespace Glimmet::Pexo {

/// A bundle's "level.json". Points are [x, y] in pixels from the picture's top left.
struct LevelManifest {
  using Point = std::vector<float>;

  struct Ring {
    Point center;
    float radius = 0;

    GLIMMET_FIELDS(Ring, GLIMMET_FIELD(center), GLIMMET_FIELD(radius));
  };

  struct Entry {
    int index = -1;
    std::string patch;
    /// The patch's top left.
    Point place;
    std::vector<Point> outline;
    Ring ring;

    GLIMMET_FIELDS(Entry, GLIMMET_FIELD(index), GLIMMET_FIELD(patch), GLIMMET_FIELD(place), GLIMMET_FIELD(outline),
                   GLIMMET_FIELD(ring));
  };

  /// Nothing unless it has this format, counts and numbers within bounds, whole points and distinct indexes.
  static std::optional<LevelManifest> Parse(std::string_view document);

  int format = 0;
  std::vector<std::string> tags;
  std::string picture;
  std::vector<Entry> differences;

  GLIMMET_FIELDS(LevelManifest, GLIMMET_FIELD(format), GLIMMET_FIELD(tags), GLIMMET_FIELD(picture),
                 GLIMMET_FIELD(differences));
};

}  // namespace Glimmet::Pexo

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

/// Which list a position falls in.
GLIMMET_ENUM(ListMode, Regular, Explorer);

/// One entry of a level list.
struct LevelInfo {
  std::string levelID;
  /// How many of the level's differences are played.
  int differenceCount = 0;
  /// The level is shown mirrored left to right.
  bool reverseImage = false;
  /// The positions of the differences that were chosen when the level was last built.
  std::vector<int> indexes;

  GLIMMET_FIELDS(LevelInfo, GLIMMET_FIELD(levelID), GLIMMET_FIELD(differenceCount), GLIMMET_FIELD(reverseImage),
                 GLIMMET_FIELD(indexes));
};

/// Levels in the order of play.
struct LevelList {
  std::vector<LevelInfo> levels;

  /// Nothing unless the text is a list document with at least one entry, and with valid ids only.
  static std::optional<LevelList> Parse(std::string_view document);
  std::string ToDocument() const;

  int Count() const { return static_cast<int>(levels.size()); }

  GLIMMET_FIELDS(LevelList, GLIMMET_FIELD(levels));
};

}  // namespace Glimmet::Pexo

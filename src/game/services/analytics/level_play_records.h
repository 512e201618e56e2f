#pragma once

/// What happened in the level in progress, kept in the player data until the level events report it.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

struct FoundDifferenceData {
  int index = 0;
  bool isHintUsed = false;
  /// Seconds of play in the level when it was found.
  float time = 0;

  GLIMMET_FIELDS(FoundDifferenceData, GLIMMET_FIELD(index), GLIMMET_FIELD(isHintUsed), GLIMMET_FIELD(time));
};

struct FoundDifferenceDataList {
  std::vector<FoundDifferenceData> list;

  GLIMMET_FIELDS(FoundDifferenceDataList, GLIMMET_FIELD(list));
};

struct MissClickData {
  /// In world space.
  Vec2 position{0};

  GLIMMET_FIELDS(MissClickData, GLIMMET_FIELD(position));
};

struct MissClickDataList {
  std::vector<MissClickData> list;

  GLIMMET_FIELDS(MissClickDataList, GLIMMET_FIELD(list));
};

}  // namespace Glimmet::Pexo

#pragma once

#include <vector>

#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

/// One find of the level in progress, from which an interrupted level gets its ring back.
struct DifferenceSaveData {
  int index = 0;
  /// It was tapped on the upper copy.
  bool isOriginal = false;

  bool operator==(const DifferenceSaveData&) const = default;

  GLIMMET_FIELDS(DifferenceSaveData, GLIMMET_FIELD(index), GLIMMET_FIELD(isOriginal));
};

struct DifferenceSaveDataListWrapper {
  /// In the order found.
  std::vector<DifferenceSaveData> Levels;

  GLIMMET_FIELDS(DifferenceSaveDataListWrapper, GLIMMET_FIELD(Levels));
};

}  // namespace Glimmet::Pexo

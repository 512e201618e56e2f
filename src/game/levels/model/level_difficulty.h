#pragma once

#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

/// Which level numbers are marked as hard and as very hard: every `interval`-th one from the start level on.
struct LevelDifficulty {
  /// As a start level or an interval, switches that mark off.
  static constexpr int kOff = -1;

  int hard_start_level = 0;
  int hard_interval = 0;
  int very_hard_start_level = 0;
  int very_hard_interval = 0;

  bool IsHard(int levelNumber) const { return IsMarked(levelNumber, hard_start_level, hard_interval); }
  bool IsVeryHard(int levelNumber) const { return IsMarked(levelNumber, very_hard_start_level, very_hard_interval); }

  GLIMMET_FIELDS(LevelDifficulty, GLIMMET_FIELD(hard_start_level), GLIMMET_FIELD(hard_interval),
                 GLIMMET_FIELD(very_hard_start_level), GLIMMET_FIELD(very_hard_interval));

 private:
  /// An interval of 0 marks nothing, rather than dividing by it.
  static bool IsMarked(int levelNumber, int start, int interval) {
    return start != kOff && interval != kOff && interval != 0 && levelNumber >= start &&
           (levelNumber - start) % interval == 0;
  }
};

}  // namespace Glimmet::Pexo

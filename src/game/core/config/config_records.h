#pragma once

/// The records of the game core that remote configuration fills. Their fields' names are the JSON members' names.

#include <vector>

#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

struct ChestRewards {
  /// The hints in each chest, in order. After the last chest, the last two amounts alternate.
  std::vector<int> hintAmounts;

  GLIMMET_FIELDS(ChestRewards, GLIMMET_FIELD(hintAmounts));
};

struct ChestInterval {
  /// The levels that each chest takes to fill, in order.
  std::vector<int> chestIntervals;
  /// How many of the last intervals repeat once the list is used up.
  int loopIntervalCount = 0;

  GLIMMET_FIELDS(ChestInterval, GLIMMET_FIELD(chestIntervals), GLIMMET_FIELD(loopIntervalCount));
};

/// After how many idle seconds the extra support button shows, by game status; -1 and 0 mean never.
struct ExtraSupportButtonProps {
  bool activationStatus = true;
  float notDeterminedPassiveTime = 0.5f;
  float transitionPassiveTime = 3;
  float preloadPassiveTime = 3;
  float mainMenuPassiveTime = 3;
  float gameplayPassiveTime = 3;
  float levelPausedPassiveTime = 200;
  float levelFailPassiveTime = 200;
  float levelSuccessPassiveTime = 200;

  GLIMMET_FIELDS(ExtraSupportButtonProps, GLIMMET_FIELD(activationStatus), GLIMMET_FIELD(notDeterminedPassiveTime),
                 GLIMMET_FIELD(transitionPassiveTime), GLIMMET_FIELD(preloadPassiveTime),
                 GLIMMET_FIELD(mainMenuPassiveTime), GLIMMET_FIELD(gameplayPassiveTime),
                 GLIMMET_FIELD(levelPausedPassiveTime), GLIMMET_FIELD(levelFailPassiveTime),
                 GLIMMET_FIELD(levelSuccessPassiveTime));
};

}  // namespace Glimmet::Pexo

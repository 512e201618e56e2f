#pragma once

/// The chests as the configuration and the player's progress make them: which one is filling, what it pays, and the
/// economy segment whose adjustment is added to every chest. The screens, the saved data and the game manager all
/// ask here, so none of them needs another for a rule. Nothing here touches a scene.

#include "engine/base/statics.h"
#include "game/core/economy/chest_rules.h"

namespace Glimmet::Pexo {

class ChestEconomy {
 public:
  /// The chest at that regular level, with the explorer levels added.
  static ChestProgress ProgressAt(int regularLevel);
  /// A chest opens when that regular level is won.
  static bool WillOpenAt(int regularLevel);
  /// Chest levels strictly below a level count; the caller adds the explorer levels.
  static int ChestsBefore(int levelCount);
  /// The position in the list of amounts of the chest at the current level.
  static int RewardOrder();
  static int LevelsToNextChest();
  /// The hints in the chest that is filling, or that opens at the current level, with the adjustment.
  static int CurrentAmount();
  /// What the chest of the last won level added to the debt, before the adjustment was refreshed.
  static int OwedForChest() { return *owedForChest; }

  /// Takes the adjustment from the stored segment. Call it right after a won level's hints became owed.
  static void AdjustToSegment();
  /// Recomputes the stored segment, at the chest levels that call for it.
  static void UpdateSegment();

 private:
  /// Both live for the run: the first won level sets them.
  static inline Slot<int> adjustment;
  static inline Slot<int> owedForChest;
};

}  // namespace Glimmet::Pexo

#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// Pays out hints: a full chest, the welcome gift, or what is owed.
class CanvasRewards : public UICanvas {
 public:
  /// The hints in the chest that is filling, or that opens at the current level.
  int GetCurrentRegularRewardAmount() const;
  /// Takes what is added to each chest from the stored economy segment.
  void EconomyAdjustment();
  /// Recomputes that segment, at the chest levels that call for it.
  void UpdateEconomySegment();
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/base/statics.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Tools {

GLIMMET_ENUM(Penalty, None, Green, Yellow, Red, Black);

/// Grades how often the player goes offline to escape interstitials. This build shows none, so none is ever missed.
class PenaltyManager {
 public:
  static void Init() {}

  static Penalty Status() { return *forcedStatus; }
  /// For the testers' tools.
  static void ForcePenaltyStatus(Penalty status) { *forcedStatus = status; }
  /// The share of the interstitials that were not lost to a missing connection.
  static float GetWatchedInterstitialRatio() { return 1; }
  /// A purchase lifts any penalty; with none ever given, there is nothing to lift.
  static void RegisterInAppPurchase() {}

 private:
  static inline Slot<Penalty> forcedStatus;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

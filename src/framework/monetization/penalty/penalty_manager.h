#pragma once

#include "engine/base/listener.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Tools {

GLIMMET_ENUM(Penalty, None, Green, Yellow, Red, Black);

/// Grades players who switch the internet off to escape interstitials: while the device is offline, the status is
/// the number of thresholds of "OSK_penalty" that the watched share of the last sessions' interstitial chances falls
/// below. It is None online, for players below the minimum progress or with too few sessions recorded, and for anyone
/// who has bought something. The per-session counts are kept in the store. Main thread.
class PenaltyManager {
 public:
  static void Init();

  static Penalty Status();
  /// The plain listeners are dropped whenever a scene unloads.
  static void AddListener(Listener<Penalty> listener);
  static void RemoveListener(const Listener<Penalty>& listener);
  static void AddPersistentListener(Listener<Penalty> listener);
  static void RemovePersistentListener(const Listener<Penalty>& listener);

  /// An interstitial chance that was shown, or that had no ad to show.
  static void RegisterInterstitialWatched();
  /// An interstitial chance lost to a missing connection.
  static void RegisterInterstitialMissed();
  static void RegisterInAppPurchase();

  /// 1 when no chance was missed.
  static float GetWatchedInterstitialRatio();
  /// For the testers' tools: this status whenever one is computed; going online still clears it.
  static void ForcePenaltyStatus(Penalty status);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

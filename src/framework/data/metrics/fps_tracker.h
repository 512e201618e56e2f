#pragma once

#include <string>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The frame rate of the current session, measured while a scene with "game" in its name is shown and nothing pauses
/// it. The figures outlast a restart within the session.
class FPSTracker {
 public:
  static void Init();

  static double AverageFPS();
  /// How many times the frame rate dropped, and for how many seconds in all.
  static int SpikeCount();
  static double TotalUnstableDuration();

  /// Called with false when the frame rate turns unstable, and with true when it has recovered.
  static void AddStabilityChangedListener(Listener<bool> listener);
  static void RemoveStabilityChangedListener(const Listener<bool>& listener);

  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData

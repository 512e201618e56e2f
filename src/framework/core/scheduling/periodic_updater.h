#pragma once

#include "engine/base/listener.h"
#include "framework/core/tracking/pause_reason.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// Calls actions at intervals of unscaled time, at most once a frame, with the seconds since their last call.
class PeriodicUpdater {
 public:
  /// While the game is paused the action's time stands still, unless `updateOnPause` is set and the pause has one of
  /// the valid reasons. Adding an action again replaces its entry, and restarts its time.
  static void AddPeriodicUpdateListener(Listener<float> action, float interval, bool updateOnPause = false,
                                        PauseReason validPauseReason = PauseReason::All);
  /// During a pass it takes effect when the pass ends.
  static void RemovePeriodicUpdateListener(const Listener<float>& action);
};

}  // namespace Glimmet::Vorn::Ostrel::Core

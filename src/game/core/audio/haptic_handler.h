#pragma once

#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(HapticReason, FindDiff = 0, MissClick = 1, Failure = 2, Success = 3, Warning = 5, Selection = 6,
             SoftImpact = 7, LightImpact = 8, MediumImpact = 9, HeavyImpact = 10);

/// The only way that the game vibrates. It obeys the player's haptics switch.
class HapticHandler : public Component {
 public:
  static inline Ref<HapticHandler> Instance;

  /// After `delay` seconds of game time, and never in this frame.
  void Vibrate(HapticReason reason, float delay = 0);
  /// A sample, at once and whatever the switch says.
  static void Showroom();

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo

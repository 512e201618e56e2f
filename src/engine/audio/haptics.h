#pragma once

#include <vector>

namespace Glimmet {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Short vibration patterns. No host has a motor, so they are recorded.
class Haptics {
 public:
  static void Play(HapticPreset preset);
  /// The latest patterns, oldest first.
  static const std::vector<HapticPreset>& Played();
};

}  // namespace Glimmet

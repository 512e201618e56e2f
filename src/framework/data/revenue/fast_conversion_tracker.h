#pragma once

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// Reports a player's early value: "first_iap_completed" when purchases first reach a threshold, and on iPhone the ad
/// network's conversion value, which sums 1 for a progress level, 2 for that purchase and 4 for each revenue threshold.
/// An install keeps the thresholds that it started with.
class FastConversionTracker {
 public:
  static void Init();
  /// Does nothing unless the build has conversion values switched on.
  static void AddConversionValue(int addition);
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

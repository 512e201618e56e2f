#pragma once

namespace Glimmet::Vorn::Ostrel::Monetization {

/// Overrides the interstitial's show rules for one request. A negative number leaves its rule as it is configured.
struct AdConditionModifier {
  double MinimumEcpm = -1;
  int MinimumLevel = -1;
  /// In seconds.
  int Cooldown = -1;
  bool IgnoreNoAds = false;
  /// Whether a show that starts restarts the time and level cooldowns.
  bool ResetCooldown = true;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization

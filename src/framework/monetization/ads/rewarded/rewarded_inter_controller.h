#pragma once

#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Serves a reward with the interstitial when that pays more than the rewarded ad by a remote factor, and with the
/// rewarded ad otherwise. It owns no ad: it drives the current components of `Ads`.
class RewardedInterController : public IRewardedInter {
 public:
  static RewardedInterController& Instance();

  RewardedInterController();

  /// An interstitial's result is passed on as the same number.
  void Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) override;
  bool IsReady() const override;
  float TimeSinceLastImpression() const override;
  double LoadedAdEcpm() const override;

 private:
  AdType NextAd() const;
  void SetInterstitialCoefficient();

  float interCoefficient = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

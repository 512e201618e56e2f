#pragma once

#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Stands in for the rewarded ad. It reads as ready, so that the request is made and reported, and answers `NotReady`.
class RewardedPlaceholder : public IRewardedController {
 public:
  void Activate() override;
  void Deactivate() override;
  double LoadedAdEcpm() const override { return 0; }

  void Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) override;
  bool IsReady() const override { return true; }
  float TimeSinceLastImpression() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

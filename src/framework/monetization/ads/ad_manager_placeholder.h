#pragma once

#include "framework/monetization/ads/base_ad_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The manager before consent, and of a format that has no mediation. All its components refuse.
class AdManagerPlaceholder : public BaseAdManager {
 public:
  void InitializeSDK() override;
  bool ActivateBannerComponent() override;
  bool ActivateInterstitialComponent() override;
  bool ActivateRewardedVideoComponent() override;
  void OpenTestPanel() override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

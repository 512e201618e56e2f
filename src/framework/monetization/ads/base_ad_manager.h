#pragma once

#include "framework/monetization/ads/ad_component_slot.h"
#include "framework/monetization/ads/banner/base_banner_controller.h"
#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"
#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The base of every mediation's manager. From the player's progress and entitlements, and the testers' switch, it
/// decides whether a format gets the mediation's real controller or a placeholder.
class BaseAdManager : public IAdManager {
 public:
  IBannerController& Banner() const override { return BannerComponent.Active(); }
  IInterstitialController& Interstitial() const override { return InterstitialComponent.Active(); }
  IRewardedController& RewardedVideo() const override { return RewardedVideoComponent.Active(); }

  void LoadBannerComponent() override { CheckBannerComponent(); }
  void LoadInterstitialComponent() override { CheckInterstitialComponent(); }
  void LoadRewardedComponent() override { CheckRewardedVideoComponent(); }

 protected:
  /// For `InitializeSDK` to set on its first call.
  bool InitInvoked = false;

  AdComponentSlot<IBannerController, BaseBannerController> BannerComponent;
  AdComponentSlot<IInterstitialController, BaseInterstitialController> InterstitialComponent;
  AdComponentSlot<IRewardedController, BaseRewardedController> RewardedVideoComponent;

 private:
  void CheckBannerComponent();
  void CheckInterstitialComponent();
  void CheckRewardedVideoComponent();
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

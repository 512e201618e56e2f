#pragma once

#include "engine/base/types/type_registry.h"
#include "framework/monetization/ads/base_ad_manager.h"
#include "framework/monetization/fake_ad_sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// A mediation whose controllers are the real ones over scripted SDKs, for the roads from the facade to the ad.
class ScriptedMediation : public BaseAdManager {
 public:
  /// As the mediation "max".
  static void Register() { TypeRegistry<IAdManager>::Register<ScriptedMediation>("MaxAdManager"); }

  void InitializeSDK() override { InitInvoked = true; }
  bool ActivateBannerComponent() override {
    BannerComponent.Set(std::make_shared<ScriptedBanner>());
    return true;
  }
  bool ActivateInterstitialComponent() override {
    InterstitialComponent.Set(std::make_shared<ScriptedInterstitial>());
    return true;
  }
  bool ActivateRewardedVideoComponent() override {
    RewardedVideoComponent.Set(std::make_shared<ScriptedRewarded>());
    return true;
  }
  void OpenTestPanel() override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

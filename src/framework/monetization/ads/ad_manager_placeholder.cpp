/*
 * Fills each format with a placeholder component, so that callers always find an object to ask,
 * even when no ad can be shown. No ad SDK is started.
 */
#include "framework/monetization/ads/ad_manager_placeholder.h"

#include "framework/core/log/log.h"
#include "framework/monetization/ads/banner/banner_placeholders.h"
#include "framework/monetization/ads/interstitial/interstitial_placeholders.h"
#include "framework/monetization/ads/rewarded/rewarded_placeholder.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

void AdManagerPlaceholder::InitializeSDK() {
  // The exchange sets the flag and answers its old value, so the line is logged once although
  // several formats may call this.
  if (std::exchange(InitInvoked, true)) return;
  Core::Log::Info(Tag::ADS, "Ad manager placeholder initialized.");
}

// True means that a component was set, not that an ad can be shown.
bool AdManagerPlaceholder::ActivateBannerComponent() {
  BannerComponent.Set(std::make_shared<BannerPlaceholder>());
  return true;
}

bool AdManagerPlaceholder::ActivateInterstitialComponent() {
  InterstitialComponent.Set(std::make_shared<InterstitialPlaceholder>());
  return true;
}

bool AdManagerPlaceholder::ActivateRewardedVideoComponent() {
  RewardedVideoComponent.Set(std::make_shared<RewardedPlaceholder>());
  return true;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

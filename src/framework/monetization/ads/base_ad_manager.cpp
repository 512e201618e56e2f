/*
 * Chooses, for each ad format, between a placeholder and the mediation's real controller. The
 * checks run when a format is loaded, and the slot then holds the choice that the manager's
 * accessors return. A forced ads status from the testers' switch takes precedence over the
 * player's progress.
 */
#include "framework/monetization/ads/base_ad_manager.h"

#include "framework/core/config/ostrel_data.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/banner/banner_placeholders.h"
#include "framework/monetization/ads/interstitial/interstitial_placeholders.h"
#include "framework/monetization/ads/rewarded/rewarded_placeholder.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

using Admin::SuperUser;

void BaseAdManager::CheckBannerComponent() {
  const bool isForced = SuperUser::HasForcedAdsStatus();
  // Progress is tested first, so a new player without ads gets this placeholder, not the one
  // below. A forced status skips both player checks: forced on gives the real controller even to a
  // player with no-ads, forced off gives the VIP placeholder.
  if (!isForced && Ads::IsTooEarlyForBanner(Core::UserData::GetProgress())) {
    BannerComponent.UsePlaceholder<BannerLLPlaceholder>();
  } else if (isForced ? !SuperUser::GetForcedAds() : Core::UserData::HasNoAds()) {
    BannerComponent.UsePlaceholder<BannerVipPlaceholder>();
  } else {
    BannerComponent.UseRealController<BannerPlaceholder>([this] { return ActivateBannerComponent(); });
  }
}

// No-ads plays no part here: the controller's own show rules refuse it, unless a request overrides them.
void BaseAdManager::CheckInterstitialComponent() {
  if (!SuperUser::HasForcedAdsStatus() && Ads::IsTooEarlyForInterstitial(Core::UserData::GetProgress())) {
    InterstitialComponent.UsePlaceholder<InterstitialLLPlaceholder>();
  } else if (Core::SessionTracker::IsFirstSessionEver() && Core::OstrelData::GetFirstSessionSkip()) {
    // A forced status does not lift this rule, unlike the progress rule above.
    InterstitialComponent.UsePlaceholder<InterstitialFirstSessionPlaceholder>();
  } else {
    InterstitialComponent.UseRealController<InterstitialPlaceholder>(
        [this] { return ActivateInterstitialComponent(); });
  }
}

void BaseAdManager::CheckRewardedVideoComponent() {
  RewardedVideoComponent.UseRealController<RewardedPlaceholder>([this] { return ActivateRewardedVideoComponent(); });
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

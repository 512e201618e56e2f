/*
 * Chooses between the interstitial and the rewarded ad for one reward request. `NextAd` compares
 * their loaded eCPMs anew at each call, and showing, timing and eCPM all follow it, so the choice
 * can change as ads load. `IsReady` does not follow it: either ad being ready is enough.
 */
#include "framework/monetization/ads/rewarded/rewarded_inter_controller.h"

#include "framework/core/events/listener_control_extensions.h"
#include "framework/data/remote_config/rc.h"
#include "framework/monetization/ads/ads.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using GameData::RemoteConfigManager;

// Without a remote factor the interstitial seldom wins: against a rewarded eCPM of 10 it must
// exceed 9990.
constexpr float kDefaultInterCoefficient = 999;
/// The player asked for this ad, so the rules that ration the unasked ones neither refuse it nor count it.
constexpr AdConditionModifier kAsReward{.MinimumLevel = 0, .Cooldown = 0, .IgnoreNoAds = true, .ResetCooldown = false};

}  // namespace

RewardedInterController& RewardedInterController::Instance() {
  return Static<RewardedInterController>();
}

RewardedInterController::RewardedInterController() {
  SetInterstitialCoefficient();
  RemoteConfigManager::AddFetchListener(Listener<>(Bind<&RewardedInterController::SetInterstitialCoefficient>(this)));
}

void RewardedInterController::Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) {
  if (NextAd() == AdType::Inter) {
    const auto relay = [callback](AdAttemptResult result) {
      // Relies on both enums giving one number the same meaning.
      SafeInvoke(callback, static_cast<RewardedAttemptResult>(result));
    };
    Ads::Interstitial().Show(screenName, relay, kAsReward);
  } else {
    Ads::RewardedVideo().Show(screenName, std::move(callback));
  }
  // Set after the inner `Show`, because the rewarded controller records `Rewarded` as it starts an
  // ad.
  Ads::SetLastShownFullscreenAdType(AdType::RewardedInter);
}

bool RewardedInterController::IsReady() const {
  return Ads::Interstitial().IsReady() || Ads::RewardedVideo().IsReady();
}

float RewardedInterController::TimeSinceLastImpression() const {
  return NextAd() == AdType::Inter ? Ads::Interstitial().TimeSinceLastImpression()
                                   : Ads::RewardedVideo().TimeSinceLastImpression();
}

double RewardedInterController::LoadedAdEcpm() const {
  return NextAd() == AdType::Inter ? Ads::Interstitial().LoadedAdEcpm() : Ads::RewardedVideo().LoadedAdEcpm();
}

AdType RewardedInterController::NextAd() const {
  // The comparison is strict: with nothing loaded both sides are 0 and the rewarded ad is chosen,
  // while any paying interstitial beats an unloaded rewarded ad.
  const bool paysMore = Ads::Interstitial().LoadedAdEcpm() > Ads::RewardedVideo().LoadedAdEcpm() * interCoefficient;
  return paysMore ? AdType::Inter : AdType::Rewarded;
}

void RewardedInterController::SetInterstitialCoefficient() {
  interCoefficient =
      RemoteConfigManager::GetFloatValue(GameData::RC::OSK_rewardedinter_coefficient, kDefaultInterCoefficient);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

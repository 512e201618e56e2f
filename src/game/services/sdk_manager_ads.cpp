/*
 * Passes the game's calls for banner, interstitial and rewarded ads on to the framework's ad
 * service and brings the results back. An interstitial result is raised as an action for its
 * listeners, while a rewarded result first gives the input back and then goes to the action in the
 * editor or to the caller's callback on a phone. The rewarded flow therefore depends on its result
 * arriving, since that is what ends the input block set before the ad was requested.
 */
#include "framework/data/analytics/analytics.h"
#include "framework/device/location/geo_location.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/system/platform_detect.h"
#include "game/services/sdk_manager.h"
#include "game/ui/base/ui_button.h"

namespace Glimmet::Pexo {
namespace {

using Advertisement = SDKManager::Advertisement;
using Vorn::Ostrel::Monetization::AdCallbacks;
using Vorn::Ostrel::Monetization::Ads;
using Vorn::Ostrel::Monetization::AdType;
using Vorn::Ostrel::Monetization::Internal::BaseRewardedController;

void OnInterstitialResult(AdAttemptResult result) {
  SDKManager::Actions::OnInterstitialCallback.Raise(result);
}

// Each call needs a matching GiveInputBack, or the rewarded flag stays set and the gameplay
// control stays off.
void BlockInput() {
  UIButton::SetRewardedInAction(true);
  if (GameplayManager::Instance) GameplayManager::Instance->DisableControl();
}

void GiveInputBack() {
  UIButton::SetRewardedInAction(false);
  if (GameplayManager::Instance) GameplayManager::Instance->EnableControl();
}

}  // namespace

void Advertisement::Banner::Show() {
  Ads::Banner().Show();
}

void Advertisement::Banner::Hide() {
  Ads::Banner().Hide();
}

void Advertisement::Interstitial::Show(const std::string& tag) {
  Ads::Interstitial().Show(tag, Bind<&OnInterstitialResult>(), {});
}

bool Advertisement::Interstitial::IsSeen() {
  // The count comes from analytics impressions, so a Show that was refused and left no impression
  // does not count as seen.
  return GetInterstitialShowCount() > 0;
}

int Advertisement::Interstitial::GetInterstitialShowCount() {
  return Vorn::Ostrel::GameData::Analytics::GetImpressionCount(AdType::Inter);
}

void Advertisement::Rewarded::Show(const std::string& tag, RewardedCallback callback) {
  // The callback is moved into the lambda, because the result may arrive after Show has returned.
  const auto onResult = [callback = std::move(callback)](RewardedAttemptResult result) {
    Logger::Log(fmt::format("Rewarded callback: {}", result), LogTopic::ADSYSTEM);
    // Input comes back before the caller hears the result, so a callback that disables control
    // again has the last word.
    GiveInputBack();
    if (PlatformDetect::IsEditor()) {
      Actions::OnRewardedCallback.Raise(result);
    } else if (PlatformDetect::IsAndroid() || PlatformDetect::IsIOS()) {
      callback(result);
    }
  };
  // Blocking has to precede the request: if the ad answered at once, the opposite order would
  // block the input after it had been given back.
  BlockInput();
  if (PlatformDetect::IsEditor()) {
    Ads::RewardedVideo().Show(tag, onResult);
  } else {
    Ads::RewardedInter().Show(tag, onResult);
  }
}

bool Advertisement::Rewarded::IsReady() {
  // The placeholder reads as ready and then refuses, which would leave a press without any answer.
  const bool isServed = dynamic_cast<BaseRewardedController*>(&Ads::RewardedVideo()) != nullptr;
  return isServed && Ads::RewardedInter().IsReady();
}

void Advertisement::Rewarded::AddPersistentRewardedAdLoadListener(Listener<float> listener) {
  AdCallbacks::AddPersistentRewardedInterAdLoadListener(std::move(listener));
}

void Advertisement::Rewarded::RemovePersistentRewardedAdLoadListener(const Listener<float>& listener) {
  AdCallbacks::RemovePersistentRewardedInterAdLoadListener(listener);
}

std::string Advertisement::Privacy::GetCountryCode() {
  return Vorn::Ostrel::Tools::GeoLocation::GetLocationData().CountryCode;
}

}  // namespace Glimmet::Pexo

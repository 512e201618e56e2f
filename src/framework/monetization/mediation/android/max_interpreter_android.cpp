#include "framework/monetization/mediation/android/max_interpreter_android.h"

#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

Platform::MediationSdk& Sdk() {
  return Platform::Sdk<Platform::MediationSdk>::Get();
}

}  // namespace

void MaxInterpreterAndroid::SetHasUserConsent(bool consent) {
  Sdk().SetHasUserConsent(consent);
}

void MaxInterpreterAndroid::SetSdkKey(const std::string& sdkKey) {
  Sdk().SetSdkKey(sdkKey);
}

void MaxInterpreterAndroid::SetMuted(bool muted) {
  Sdk().SetMuted(muted);
}

void MaxInterpreterAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds) {
  Sdk().InitializeSdk(adUnitIds);
}

bool MaxInterpreterAndroid::IsInitialized() {
  return Sdk().IsInitialized();
}

void MaxInterpreterAndroid::SetCreativeDebuggerEnabled(bool enabled) {
  Sdk().SetCreativeDebuggerEnabled(enabled);
}

void MaxInterpreterAndroid::SetVerboseLogging(bool enabled) {
  Sdk().SetVerboseLogging(enabled);
}

void MaxInterpreterAndroid::OpenTestPanel() {
  Sdk().ShowMediationDebugger();
}

void MaxInterpreterAndroid::SetExtraParameter(const std::string& key, const std::string& value) {
  Sdk().SetExtraParameter(key, value);
}

void MaxInterpreterAndroid::CreateBanner(const std::string& adUnitIdentifier, BannerPosition bannerPosition,
                                         const std::string& placement) {
  Sdk().CreateBanner(adUnitIdentifier, bannerPosition);
  if (!placement.empty()) Sdk().SetBannerPlacement(adUnitIdentifier, placement);
}

void MaxInterpreterAndroid::CreateBanner(const std::string& adUnitIdentifier, float x, float y,
                                         const std::string& placement) {
  Sdk().CreateBanner(adUnitIdentifier, x, y);
  if (!placement.empty()) Sdk().SetBannerPlacement(adUnitIdentifier, placement);
}

void MaxInterpreterAndroid::DestroyBanner(const std::string& adUnitIdentifier) {
  Sdk().DestroyBanner(adUnitIdentifier);
}

void MaxInterpreterAndroid::LoadBanner(const std::string& adUnitIdentifier) {
  Sdk().LoadBanner(adUnitIdentifier);
}

void MaxInterpreterAndroid::ShowBanner(const std::string& adUnitIdentifier) {
  Sdk().ShowBanner(adUnitIdentifier);
}

void MaxInterpreterAndroid::HideBanner(const std::string& adUnitIdentifier) {
  Sdk().HideBanner(adUnitIdentifier);
}

void MaxInterpreterAndroid::SetBannerWidth(const std::string& adUnitIdentifier, int width) {
  Sdk().SetBannerWidth(adUnitIdentifier, width);
}

void MaxInterpreterAndroid::SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) {
  if (enabled) {
    Sdk().StartBannerAutoRefresh(adUnitIdentifier);
  } else {
    Sdk().StopBannerAutoRefresh(adUnitIdentifier);
  }
}

void MaxInterpreterAndroid::SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                    const std::string& value) {
  Sdk().SetBannerExtraParameter(adUnitIdentifier, key, value);
}

void MaxInterpreterAndroid::SetBannerLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                         const std::any& value) {
  Sdk().SetBannerLocalExtraParameter(adUnitIdentifier, key, value);
}

bool MaxInterpreterAndroid::IsInterstitialReady(const std::string& adUnitIdentifier) {
  return Sdk().IsInterstitialReady(adUnitIdentifier);
}

void MaxInterpreterAndroid::LoadInterstitial(const std::string& adUnitIdentifier) {
  Sdk().LoadInterstitial(adUnitIdentifier);
}

void MaxInterpreterAndroid::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                                             const std::string& customData) {
  Sdk().ShowInterstitial(adUnitIdentifier, placement, customData);
}

void MaxInterpreterAndroid::SetInterstitialExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                          const std::string& value) {
  Sdk().SetInterstitialExtraParameter(adUnitIdentifier, key, value);
}

void MaxInterpreterAndroid::SetInterstitialLocalExtraParameter(const std::string& adUnitIdentifier,
                                                               const std::string& key, const std::any& value) {
  Sdk().SetInterstitialLocalExtraParameter(adUnitIdentifier, key, value);
}

bool MaxInterpreterAndroid::IsRewardedAdReady(const std::string& adUnitIdentifier) {
  return Sdk().IsRewardedAdReady(adUnitIdentifier);
}

void MaxInterpreterAndroid::LoadRewardedAd(const std::string& adUnitIdentifier) {
  Sdk().LoadRewardedAd(adUnitIdentifier);
}

void MaxInterpreterAndroid::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                                           const std::string& customData) {
  Sdk().ShowRewardedAd(adUnitIdentifier, placement, customData);
}

void MaxInterpreterAndroid::SetRewardedAdExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                        const std::string& value) {
  Sdk().SetRewardedAdExtraParameter(adUnitIdentifier, key, value);
}

void MaxInterpreterAndroid::SetRewardedAdLocalExtraParameter(const std::string& adUnitIdentifier,
                                                             const std::string& key, const std::any& value) {
  Sdk().SetRewardedAdLocalExtraParameter(adUnitIdentifier, key, value);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

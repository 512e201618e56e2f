#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/mediation/mediation_sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

using BannerPosition = Platform::BannerPosition;

/// Every command that the mediation adapter gives the ad-mediation SDK. Its events and three of its utilities the
/// adapter takes from the SDK directly.
class BaseMaxInterpreter {
 public:
  virtual ~BaseMaxInterpreter() = default;

  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) = 0;
  virtual bool IsInitialized() = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void OpenTestPanel() = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  /// The placement is set only when it is not empty.
  virtual void CreateBanner(const std::string& adUnitIdentifier, BannerPosition bannerPosition,
                            const std::string& placement) = 0;
  /// At (x, y) in density-independent units.
  virtual void CreateBanner(const std::string& adUnitIdentifier, float x, float y, const std::string& placement) = 0;
  virtual void DestroyBanner(const std::string& adUnitIdentifier) = 0;
  virtual void LoadBanner(const std::string& adUnitIdentifier) = 0;
  virtual void ShowBanner(const std::string& adUnitIdentifier) = 0;
  virtual void HideBanner(const std::string& adUnitIdentifier) = 0;
  virtual void SetBannerWidth(const std::string& adUnitIdentifier, int width) = 0;
  virtual void SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                            const std::any& value) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitIdentifier) = 0;
  virtual void LoadInterstitial(const std::string& adUnitIdentifier) = 0;
  virtual void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                                const std::string& customData) = 0;
  virtual void SetInterstitialExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                             const std::string& value) = 0;
  virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                  const std::any& value) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitIdentifier) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitIdentifier) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                              const std::string& customData) = 0;
  virtual void SetRewardedAdExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                           const std::string& value) = 0;
  virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                const std::any& value) = 0;
  virtual void DelayedCloseFullscreenAd(int delay) = 0;
};

/// Where the SDK is not part of the build: started from the first, and never with an ad.
class MaxInterpreterPlaceholder final : public BaseMaxInterpreter {
 public:
  void SetHasUserConsent(bool /*consent*/) override {}
  void SetSdkKey(const std::string& /*sdkKey*/) override {}
  void SetMuted(bool /*muted*/) override {}
  void InitializeSdk(const std::vector<std::string>& /*adUnitIds*/) override {}
  bool IsInitialized() override { return true; }
  void SetCreativeDebuggerEnabled(bool /*enabled*/) override {}
  void SetVerboseLogging(bool /*enabled*/) override {}
  void OpenTestPanel() override {}
  void SetExtraParameter(const std::string& /*key*/, const std::string& /*value*/) override {}
  void CreateBanner(const std::string& /*id*/, BannerPosition /*position*/, const std::string& /*placement*/) override {
  }
  void CreateBanner(const std::string& /*id*/, float /*x*/, float /*y*/, const std::string& /*placement*/) override {}
  void DestroyBanner(const std::string& /*id*/) override {}
  void LoadBanner(const std::string& /*id*/) override {}
  void ShowBanner(const std::string& /*id*/) override {}
  void HideBanner(const std::string& /*id*/) override {}
  void SetBannerWidth(const std::string& /*id*/, int /*width*/) override {}
  void SetBannerAutoRefresh(const std::string& /*id*/, bool /*enabled*/) override {}
  void SetBannerExtraParameter(const std::string& /*id*/, const std::string& /*key*/,
                               const std::string& /*value*/) override {}
  void SetBannerLocalExtraParameter(const std::string& /*id*/, const std::string& /*key*/,
                                    const std::any& /*value*/) override {}
  bool IsInterstitialReady(const std::string& /*id*/) override { return false; }
  void LoadInterstitial(const std::string& /*id*/) override {}
  void ShowInterstitial(const std::string& /*id*/, const std::string& /*placement*/,
                        const std::string& /*customData*/) override {}
  void SetInterstitialExtraParameter(const std::string& /*id*/, const std::string& /*key*/,
                                     const std::string& /*value*/) override {}
  void SetInterstitialLocalExtraParameter(const std::string& /*id*/, const std::string& /*key*/,
                                          const std::any& /*value*/) override {}
  bool IsRewardedAdReady(const std::string& /*id*/) override { return false; }
  void LoadRewardedAd(const std::string& /*id*/) override {}
  void ShowRewardedAd(const std::string& /*id*/, const std::string& /*placement*/,
                      const std::string& /*customData*/) override {}
  void SetRewardedAdExtraParameter(const std::string& /*id*/, const std::string& /*key*/,
                                   const std::string& /*value*/) override {}
  void SetRewardedAdLocalExtraParameter(const std::string& /*id*/, const std::string& /*key*/,
                                        const std::any& /*value*/) override {}
  void DelayedCloseFullscreenAd(int /*delay*/) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

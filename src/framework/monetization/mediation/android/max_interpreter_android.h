#pragma once

#include "framework/monetization/mediation/max/base_max_interpreter.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// Hands each command to the SDK's Android bridge.
class MaxInterpreterAndroid final : public BaseMaxInterpreter {
 public:
  void SetHasUserConsent(bool consent) override;
  void SetSdkKey(const std::string& sdkKey) override;
  void SetMuted(bool muted) override;
  void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
  bool IsInitialized() override;
  void SetCreativeDebuggerEnabled(bool enabled) override;
  void SetVerboseLogging(bool enabled) override;
  void OpenTestPanel() override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void CreateBanner(const std::string& adUnitIdentifier, BannerPosition bannerPosition,
                    const std::string& placement) override;
  void CreateBanner(const std::string& adUnitIdentifier, float x, float y, const std::string& placement) override;
  void DestroyBanner(const std::string& adUnitIdentifier) override;
  void LoadBanner(const std::string& adUnitIdentifier) override;
  void ShowBanner(const std::string& adUnitIdentifier) override;
  void HideBanner(const std::string& adUnitIdentifier) override;
  void SetBannerWidth(const std::string& adUnitIdentifier, int width) override;
  void SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) override;
  void SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                               const std::string& value) override;
  void SetBannerLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                    const std::any& value) override;
  bool IsInterstitialReady(const std::string& adUnitIdentifier) override;
  void LoadInterstitial(const std::string& adUnitIdentifier) override;
  void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                        const std::string& customData) override;
  void SetInterstitialExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                     const std::string& value) override;
  void SetInterstitialLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                          const std::any& value) override;
  bool IsRewardedAdReady(const std::string& adUnitIdentifier) override;
  void LoadRewardedAd(const std::string& adUnitIdentifier) override;
  void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                      const std::string& customData) override;
  void SetRewardedAdExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                   const std::string& value) override;
  void SetRewardedAdLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                        const std::any& value) override;
  /// The Android SDK closes its ads by itself.
  void DelayedCloseFullscreenAd(int /*delay*/) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

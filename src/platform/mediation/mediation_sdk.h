#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace Glimmet::Platform {

/// What the SDK knows of one ad that loaded, showed or paid.
struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  /// US dollars earned by this one impression.
  double revenue = 0;
  std::string revenuePrecision;
  std::string waterfallName;
  std::string testName;
  int64_t latencyMillis = 0;
};

struct MediationErrorInfo {
  std::string message;
  std::string adLoadFailureInfo;
};

/// The SDK's nine fixed places for a banner.
enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

/// Its events, on the main thread, always on a later frame than the call that caused them. Ad information is null
/// where the SDK has none to give.
struct MediationSdkEvents {
  using AdEvent = StaticEvent<const std::string&, const MediationAdInfo*>;
  using FailureEvent = StaticEvent<const std::string&, const MediationErrorInfo&>;
  using DisplayFailureEvent = StaticEvent<const std::string&, const MediationErrorInfo&, const MediationAdInfo*>;
  using RewardEvent = StaticEvent<const std::string&, const std::string&, int, const MediationAdInfo*>;

  /// Exactly once per run.
  static inline StaticEvent<> OnSdkInitialized;

  static inline AdEvent OnBannerLoaded;
  static inline FailureEvent OnBannerLoadFailed;
  static inline AdEvent OnBannerClicked;
  static inline AdEvent OnBannerRevenuePaid;
  static inline AdEvent OnBannerExpanded;
  static inline AdEvent OnBannerCollapsed;

  static inline AdEvent OnInterstitialLoaded;
  static inline FailureEvent OnInterstitialLoadFailed;
  static inline AdEvent OnInterstitialDisplayed;
  static inline DisplayFailureEvent OnInterstitialDisplayFailed;
  static inline AdEvent OnInterstitialHidden;
  static inline AdEvent OnInterstitialClicked;
  static inline AdEvent OnInterstitialRevenuePaid;

  static inline AdEvent OnRewardedLoaded;
  static inline FailureEvent OnRewardedLoadFailed;
  static inline AdEvent OnRewardedDisplayed;
  static inline DisplayFailureEvent OnRewardedDisplayFailed;
  static inline AdEvent OnRewardedHidden;
  static inline AdEvent OnRewardedClicked;
  static inline AdEvent OnRewardedRevenuePaid;
  /// Label and amount of the reward.
  static inline RewardEvent OnRewardedReceivedReward;
};

/// The ad-mediation SDK. Every load is answered with loaded or load failed, also for an ad unit that holds an ad
/// already; every show ends with hidden or display failed. A rewarded ad pays only when watched to its end, and its
/// reward and hidden events may come in either order.
class MediationSdk {
 public:
  static constexpr std::string_view kEntryType = "MediationSdk";

  virtual ~MediationSdk() = default;

  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  /// At (x, y) in density-independent units from the top left of the screen.
  virtual void CreateBanner(const std::string& adUnitId, float x, float y) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  virtual void LoadBanner(const std::string& adUnitId) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerWidth(const std::string& adUnitId, int width) = 0;
  virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
  virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::any& value) = 0;

  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;
  virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) = 0;
  virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  const std::any& value) = 0;

  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) = 0;
  virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) = 0;
  virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::any& value) = 0;

  /// Pixels per density-independent unit.
  virtual float ScreenDensity() const = 0;
  virtual bool IsTablet() const = 0;
  /// In density-independent units, for a banner that is `width` of them wide.
  virtual float AdaptiveBannerHeight(float width) const = 0;
};

}  // namespace Glimmet::Platform

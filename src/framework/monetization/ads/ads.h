#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization {

/// The door to the ads. It gives each format to a mediation, hands out the component that serves the format now, and
/// has the components chosen again when the player's progress or entitlements change. Main thread only.
///
/// The adapters are a closed set: `app/` registers that of the mediation "max" in `TypeRegistry<IAdManager>` as
/// "MaxAdManager". A format whose mediation has none falls back to "max", and then to a placeholder.
class Ads {
 public:
  static constexpr std::string_view DefaultMediation = "placeholder";
  static constexpr std::string_view LATEST_MEDIATIONS_KEY = "OSK.LatestMediation";

  /// Before the first scene: chooses the mediations, and lets placeholders answer until `Init`.
  static void EarlyInit();
  /// Once consent is settled: starts the mediations.
  static void Init();

  /// These throw before `EarlyInit`. Ask anew for each use, since the components change.
  static Internal::IBannerController& Banner();
  static Internal::IInterstitialController& Interstitial();
  static Internal::IRewardedController& RewardedVideo();
  static Internal::IRewardedInter& RewardedInter();

  static int BannerMinimumLevel();
  static int InterstitialMinimumLevel();
  /// Whether a placeholder serves at that progress. The real interstitial comes one level early, to load its first ad.
  static bool IsTooEarlyForBanner(int progress);
  static bool IsTooEarlyForInterstitial(int progress);
  /// Lets the real interstitial load at any level, for requests that override the minimum.
  static void PrepareForLowLevelInterstitial();
  static void ReloadAdComponents();

  /// The kind of the last full-screen show that was started.
  static AdType LastShownFullscreenAdType();
  static void SetLastShownFullscreenAdType(AdType adType);

  /// These two are for the testers' tools.
  static std::map<AdType, std::string>& ActiveMediations();
  static void ShowTestSuite(std::string_view mediation);
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization

#pragma once

/// How the ad facade, the managers of the mediations and the components of the three formats see each other.
/// Every callback may be empty. An eCPM is in dollars per thousand impressions, and 0 while no ad is ready.

#include <string>

#include "engine/base/listener.h"
#include "framework/monetization/ad_types.h"
#include "framework/monetization/ads/ad_condition_modifier.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// What serves one format: a real controller, or a placeholder that refuses.
class IAdComponent {
 public:
  virtual ~IAdComponent() = default;

  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual double LoadedAdEcpm() const = 0;
};

class IBannerController : public IAdComponent {
 public:
  virtual bool OnScreen() const = 0;
  virtual void Create() = 0;
  virtual void Destroy() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IInterstitialController : public IAdComponent {
 public:
  virtual AdAttemptResult CanShow(const AdConditionModifier& conditionModifier) const = 0;
  /// A refusal is answered inside the call, `Success` when the ad has been dismissed.
  virtual void Show(const std::string& screenName, Listener<AdAttemptResult> callback,
                    const AdConditionModifier& conditionModifier) = 0;
  virtual bool IsReady() const = 0;
  virtual float TimeSinceLastImpression() const = 0;
};

class IRewardedController : public IAdComponent {
 public:
  virtual void Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) = 0;
  virtual bool IsReady() const = 0;
  virtual float TimeSinceLastImpression() const = 0;
};

/// A reward for whichever full-screen ad pays more.
class IRewardedInter {
 public:
  virtual ~IRewardedInter() = default;

  virtual void Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) = 0;
  virtual bool IsReady() const = 0;
  virtual float TimeSinceLastImpression() const = 0;
  virtual double LoadedAdEcpm() const = 0;
};

/// One mediation, which may serve several formats.
class IAdManager {
 public:
  virtual ~IAdManager() = default;

  /// Each is valid from the format's first `Load...Component` to its next.
  virtual IBannerController& Banner() const = 0;
  virtual IInterstitialController& Interstitial() const = 0;
  virtual IRewardedController& RewardedVideo() const = 0;

  /// These choose the format's component anew.
  virtual void LoadBannerComponent() = 0;
  virtual void LoadInterstitialComponent() = 0;
  virtual void LoadRewardedComponent() = 0;

  /// Called once for each format that it serves; only the first call may act.
  virtual void InitializeSDK() = 0;
  /// These make the format's real controller and set it as the component; false when the format cannot be served.
  virtual bool ActivateBannerComponent() = 0;
  virtual bool ActivateInterstitialComponent() = 0;
  virtual bool ActivateRewardedVideoComponent() = 0;
  virtual void OpenTestPanel() = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

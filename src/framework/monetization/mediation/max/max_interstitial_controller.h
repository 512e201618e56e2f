/*
 * Adapts interstitial ads to the MAX mediation SDK. The protected overrides are the slots through
 * which the shared full-screen flow drives an ad, and the private handlers take what the SDK
 * reports about it, each with the ad unit concerned. Both sides meet in one object, built from two
 * shared interpreters, one for mediation and one for Amazon pre-bidding. Request events and show
 * events have set and unset slots of their own, so that one group can be bound without the other.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"
#include "framework/monetization/mediation/max/max_fullscreen_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter's interstitial: the base class's slots as commands to the SDK, and the SDK's interstitial events fed
/// back into the base class.
class MaxInterstitialController : public MaxFullscreenController<BaseInterstitialController> {
 public:
  MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                            std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter);
  ~MaxInterstitialController() override;

 protected:
  void OnInitialized() override;
  void SetRequestEventsInternal() override;
  void SetEventsInternal() override;
  void UnsetRequestEventsInternal() override;
  void UnsetEventsInternal() override;
  void RequestInternal() override;
  void ShowInternal() override;
  // A slot for interstitials only; the rewarded controller does not override it.
  void DelayedCloseInternal(int delay) override;
  bool IsAdUnitReady(const std::string& adUnitId) const override;
  void SetAdUnitExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  bool HasAlternativeAdUnits() const override;

 private:
  void CheckB2BDisabling();
  void AmazonRequest();

  void OnInterstitialLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialFailedToLoadEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo);
  void OnInterstitialShownEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  // Gets the ad info besides the error, unlike the load failure above, which has only an error to
  // report.
  void OnInterstitialFailedToPlayEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo,
                                       const Platform::MediationAdInfo* adInfo);
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

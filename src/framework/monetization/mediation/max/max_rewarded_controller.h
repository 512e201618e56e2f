/*
 * Declares the rewarded counterpart of the MAX interstitial controller, on the same full-screen
 * template. Slots called by the base class become interpreter calls, and the private handlers
 * bring the SDK's answers back. The handlers are bound to the object itself, so they must be unset
 * before it goes.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"
#include "framework/monetization/mediation/max/max_fullscreen_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter's rewarded ad: the base class's slots as commands to the SDK, and the SDK's rewarded events, the reward
/// among them, fed back into the base class in the order in which they come.
class MaxRewardedController : public MaxFullscreenController<BaseRewardedController> {
 public:
  // Starts the pre-bid request during construction, so the ad unit configuration has to be in
  // place and both interpreters usable by then.
  MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                        std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter);
  ~MaxRewardedController() override;

 protected:
  void OnInitialized() override;
  void SetRequestEventsInternal() override;
  void SetEventsInternal() override;
  void UnsetRequestEventsInternal() override;
  void UnsetEventsInternal() override;
  void RequestInternal() override;
  void ShowInternal() override;
  bool IsAdUnitReady(const std::string& adUnitId) const override;
  void SetAdUnitExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  bool HasAlternativeAdUnits() const override;

 private:
  // Does nothing when no Amazon slot is configured for rewarded ads.
  void AmazonRequest();

  void OnRewardedVideoLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoFailedToLoadEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo);
  void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo,
                                        const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoShownEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoClickedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  // Only the fact of the reward reaches the base class; label, amount and ad info are ignored.
  void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label, int amount,
                                          const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoClosedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  // Bound to the same SDK event as OnRewardedVideoShownEvent, so both run for one display.
  void OnRewardedVideoImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

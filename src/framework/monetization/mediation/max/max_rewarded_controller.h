#pragma once

#include <memory>
#include <string>

#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"
#include "framework/monetization/mediation/max/base_max_interpreter.h"
#include "framework/monetization/mediation/max/max_ad_units.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter's rewarded ad: the base class's slots as commands to the SDK, and the SDK's rewarded events, the reward
/// among them, fed back into the base class in the order in which they come.
class MaxRewardedController : public BaseRewardedController {
 public:
  MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                        std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter);
  ~MaxRewardedController() override;

 protected:
  bool InitializedInternal() const override;
  void SetInitializationEventInternal(Callback onInitialized) override;
  void OnInitialized() override;
  void SetRequestEventsInternal() override;
  void SetEventsInternal() override;
  void UnsetRequestEventsInternal() override;
  void UnsetEventsInternal() override;
  void RequestInternal() override;
  bool IsReadyInternal() const override;
  void ShowInternal() override;
  void SetCeilingInternal(double ceiling) override;
  void SetFloorInternal(double floor) override;
  float GetRetryIntervalInternal() const override;

 private:
  const std::string& activeAdUnitId() const { return _adUnitIds.Active(RequestCount()); }
  void CheckAutoRetriesDisabling();
  void AmazonRequest();
  void SetPrice(std::string_view key, double price);

  void OnSdkInitialized();
  void OnRewardedVideoLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoFailedToLoadEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo);
  void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo,
                                        const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoShownEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoClickedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label, int amount,
                                          const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoClosedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);

  std::string _amazonAdUnitId;
  AdUnitList _adUnitIds;
  std::string _loadedAdUnitId;
  std::shared_ptr<BaseMaxInterpreter> _instance;
  std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
  Callback onSdkInitialized;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

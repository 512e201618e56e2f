#pragma once

#include <memory>
#include <string>

#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"
#include "framework/monetization/mediation/max/base_max_interpreter.h"
#include "framework/monetization/mediation/max/max_ad_units.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter's interstitial: the base class's slots as commands to the SDK, and the SDK's interstitial events fed
/// back into the base class.
class MaxInterstitialController : public BaseInterstitialController {
 public:
  MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                            std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter);
  ~MaxInterstitialController() override;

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
  void DelayedCloseInternal(int delay) override;
  void SetCeilingInternal(double ceiling) override;
  void SetFloorInternal(double floor) override;
  float GetRetryIntervalInternal() const override;

 private:
  const std::string& activeAdUnitId() const { return _adUnitIds.Active(RequestCount()); }
  void CheckAutoRetriesDisabling();
  void CheckB2BDisabling();
  void AmazonRequest();
  void SetPrice(std::string_view key, double price);

  void OnSdkInitialized();
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialFailedToLoadEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo);
  void OnInterstitialShownEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialFailedToPlayEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo,
                                       const Platform::MediationAdInfo* adInfo);

  std::string _amazonAdUnitId;
  AdUnitList _adUnitIds;
  std::string _loadedAdUnitId;
  std::shared_ptr<BaseMaxInterpreter> _instance;
  std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
  Callback onSdkInitialized;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

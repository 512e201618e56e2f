#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "framework/monetization/ads/banner/base_banner_controller.h"
#include "framework/monetization/mediation/max/base_max_interpreter.h"
#include "framework/monetization/mediation/max/max_ad_units.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter's banner: made, placed and sized through the SDK, with its events fed back into the base class. Each
/// load, automatic refreshes included, counts as one shown banner and one impression.
class MaxBannerController : public BaseBannerController {
 public:
  MaxBannerController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                      std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter);
  ~MaxBannerController() override;

  /// Top left of the banner in density-independent units: centred across the safe area, at its bottom, and moved
  /// sideways by a fresh random shift of at most the configured pixels.
  Vec2 CalculateBannerPosition();

 protected:
  bool InitializedInternal() const override;
  void SetInitializationEventInternal(Callback onInitialized) override;
  void OnInitialized() override;
  void SetEventsInternal() override;
  void UnsetEventsInternal() override;
  void CreateInternal() override;
  void DestroyInternal() override;
  void LoadInternal() override;
  void ShowInternal() override;
  void HideInternal() override;
  void SetCeilingInternal(double ceiling) override;
  void SetFloorInternal(double floor) override;
  void SetManualFlowInternal(bool enabled) override;
  float GetRetryIntervalInternal() const override;
  void SetRefreshRateInternal(int refreshRate) override;

 private:
  const std::string& activeAdUnitId() const { return _adUnitIds.Active(RequestCount()); }
  void SetAdaptiveBanner();
  /// Banners have nothing to switch off.
  void CheckAutoRetriesDisabling() {}
  void AmazonRequest();

  void OnSdkInitialized();
  void OnBannerLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnBannerImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnBannerFailedEvent(const std::string& adUnitId, const Platform::MediationErrorInfo& errorInfo);
  void OnBannerClickedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnBannerCollapsedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnBannerExpandedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);

  std::shared_ptr<BaseMaxInterpreter> _instance;
  std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
  std::string _amazonAdUnitId;
  AdUnitList _adUnitIds;
  std::string _loadedAdUnitId;
  bool _manualFlow = false;
  Callback onSdkInitialized;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

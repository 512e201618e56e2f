#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/monetization/mediation/max/base_max_interpreter.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"
#include "framework/monetization/mediation/max/max_ad_units.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// What the adapter's interstitial and rewarded controllers share over their base class: the format's ad units and
/// their rotation, the SDK's start, the unit that a show takes, and the prices that reach the SDK. The format itself
/// says how a unit is asked whether it is ready and how it gets an extra parameter.
template <class Base>
class MaxFullscreenController : public Base {
 public:
  ~MaxFullscreenController() override {
    Platform::MediationSdkEvents::OnSdkInitialized.Remove(Bind<&MaxFullscreenController::OnSdkInitialized>(this));
  }

 protected:
  MaxFullscreenController(std::vector<std::string> adUnitIds, std::shared_ptr<BaseMaxInterpreter> interpreter,
                          std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter)
      : _adUnitIds(std::move(adUnitIds)),
        _instance(std::move(interpreter)),
        _amazonInstance(std::move(amazonInterpreter)) {
    _amazonAdUnitId = _adUnitIds.Last();
    _loadedAdUnitId = _adUnitIds.Ids().front();
  }

  virtual bool IsAdUnitReady(const std::string& adUnitId) const = 0;
  virtual void SetAdUnitExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  /// Whether the format works with a list of alternative ad units rather than one.
  virtual bool HasAlternativeAdUnits() const = 0;

  bool InitializedInternal() const override { return _instance->IsInitialized(); }
  void SetInitializationEventInternal(Callback onInitialized) override {
    onSdkInitialized = std::move(onInitialized);
    Platform::MediationSdkEvents::OnSdkInitialized.Add(Bind<&MaxFullscreenController::OnSdkInitialized>(this));
  }
  bool IsReadyInternal() const override { return !FirstReadyAdUnit().empty(); }
  void SetCeilingInternal(double ceiling) override { SetPrice(MaxAdManager::PRICE_CEILING_KEY, ceiling); }
  void SetFloorInternal(double floor) override { SetPrice(MaxAdManager::PRICE_FLOOR_KEY, floor); }
  float GetRetryIntervalInternal() const override { return _adUnitIds.RetryInterval(this->RequestCount()); }

  const std::string& activeAdUnitId() const { return _adUnitIds.Active(this->RequestCount()); }

  /// The unit of the last loaded ad, unless it has none ready and another unit has. Readiness counts every unit, so
  /// a show goes to the ad that made the format ready rather than fail on a unit whose ad is gone.
  std::string AdUnitToShow() const {
    if (IsAdUnitReady(_loadedAdUnitId)) return _loadedAdUnitId;
    const std::string ready = FirstReadyAdUnit();
    return ready.empty() ? _loadedAdUnitId : ready;
  }

  /// Alternative units are rotated by the controller, so the SDK must not retry them by itself.
  void CheckAutoRetriesDisabling() {
    if (!HasAlternativeAdUnits()) return;
    for (const std::string& id : _adUnitIds.Ids()) SetAdUnitExtraParameter(id, "disable_auto_retries", "true");
  }

  /// The flow's prices reach the SDK only when the format works with one ad unit.
  void SetPrice(std::string_view key, double price) {
    if (HasAlternativeAdUnits()) return;
    SetAdUnitExtraParameter(activeAdUnitId(), std::string(key), PriceText(price));
  }

  std::string _amazonAdUnitId;
  AdUnitList _adUnitIds;
  std::string _loadedAdUnitId;
  std::shared_ptr<BaseMaxInterpreter> _instance;
  std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;

 private:
  std::string FirstReadyAdUnit() const {
    return _adUnitIds.FirstReady([this](const std::string& id) { return IsAdUnitReady(id); });
  }
  void OnSdkInitialized() {
    if (onSdkInitialized) onSdkInitialized();
  }

  Callback onSdkInitialized;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

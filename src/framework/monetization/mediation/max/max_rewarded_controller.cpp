#include "framework/monetization/mediation/max/max_rewarded_controller.h"

#include "engine/base/system/system_info.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

using Events = Platform::MediationSdkEvents;
using Core::OstrelData;

constexpr int kPrebidTryLimit = 10;

std::vector<std::string> RewardedAdUnits() {
  if (MaxAdManager::multipleAdUnitConfig->rewardedActive) return OstrelData::GetApplovinRewardedAlternativeAdUnits();
  return {OstrelData::GetApplovinRewardedAdUnit()};
}

}  // namespace

MaxRewardedController::MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                                             std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter)
    : _adUnitIds(RewardedAdUnits()), _instance(std::move(interpreter)), _amazonInstance(std::move(amazonInterpreter)) {
  _amazonAdUnitId = _adUnitIds.Last();
  _loadedAdUnitId = _adUnitIds.Ids().front();
  AmazonRequest();
}

MaxRewardedController::~MaxRewardedController() {
  Events::OnSdkInitialized.Remove(Bind<&MaxRewardedController::OnSdkInitialized>(this));
  UnsetRequestEventsInternal();
  UnsetEventsInternal();
}

bool MaxRewardedController::InitializedInternal() const {
  return _instance->IsInitialized();
}

void MaxRewardedController::SetInitializationEventInternal(Callback onInitialized) {
  onSdkInitialized = std::move(onInitialized);
  Events::OnSdkInitialized.Add(Bind<&MaxRewardedController::OnSdkInitialized>(this));
}

void MaxRewardedController::OnSdkInitialized() {
  if (onSdkInitialized) onSdkInitialized();
}

void MaxRewardedController::OnInitialized() {
  BaseRewardedController::OnInitialized();
  CheckAutoRetriesDisabling();
}

void MaxRewardedController::SetRequestEventsInternal() {
  Events::OnRewardedLoaded.Add(Bind<&MaxRewardedController::OnRewardedVideoLoadedEvent>(this));
  Events::OnRewardedLoadFailed.Add(Bind<&MaxRewardedController::OnRewardedVideoFailedToLoadEvent>(this));
}

void MaxRewardedController::SetEventsInternal() {
  Events::OnRewardedDisplayed.Add(Bind<&MaxRewardedController::OnRewardedVideoShownEvent>(this));
  Events::OnRewardedDisplayed.Add(Bind<&MaxRewardedController::OnRewardedVideoImpressionTrackedEvent>(this));
  Events::OnRewardedClicked.Add(Bind<&MaxRewardedController::OnRewardedVideoClickedEvent>(this));
  Events::OnRewardedHidden.Add(Bind<&MaxRewardedController::OnRewardedVideoClosedEvent>(this));
  Events::OnRewardedDisplayFailed.Add(Bind<&MaxRewardedController::OnRewardedVideoFailedToPlayEvent>(this));
  Events::OnRewardedReceivedReward.Add(Bind<&MaxRewardedController::OnRewardedVideoReceivedRewardEvent>(this));
}

void MaxRewardedController::UnsetRequestEventsInternal() {
  Events::OnRewardedLoaded.Remove(Bind<&MaxRewardedController::OnRewardedVideoLoadedEvent>(this));
  Events::OnRewardedLoadFailed.Remove(Bind<&MaxRewardedController::OnRewardedVideoFailedToLoadEvent>(this));
}

void MaxRewardedController::UnsetEventsInternal() {
  Events::OnRewardedDisplayed.Remove(Bind<&MaxRewardedController::OnRewardedVideoShownEvent>(this));
  Events::OnRewardedDisplayed.Remove(Bind<&MaxRewardedController::OnRewardedVideoImpressionTrackedEvent>(this));
  Events::OnRewardedClicked.Remove(Bind<&MaxRewardedController::OnRewardedVideoClickedEvent>(this));
  Events::OnRewardedHidden.Remove(Bind<&MaxRewardedController::OnRewardedVideoClosedEvent>(this));
  Events::OnRewardedDisplayFailed.Remove(Bind<&MaxRewardedController::OnRewardedVideoFailedToPlayEvent>(this));
  Events::OnRewardedReceivedReward.Remove(Bind<&MaxRewardedController::OnRewardedVideoReceivedRewardEvent>(this));
}

void MaxRewardedController::RequestInternal() {
  _instance->LoadRewardedAd(activeAdUnitId());
}

bool MaxRewardedController::IsReadyInternal() const {
  return !_adUnitIds.FirstReady([this](const std::string& id) { return _instance->IsRewardedAdReady(id); }).empty();
}

void MaxRewardedController::ShowInternal() {
  // The unit of the last loaded ad, unless another one holds the ad that is ready.
  std::string adUnitId = _loadedAdUnitId;
  if (!_instance->IsRewardedAdReady(adUnitId)) {
    const std::string ready =
        _adUnitIds.FirstReady([this](const std::string& id) { return _instance->IsRewardedAdReady(id); });
    if (!ready.empty()) adUnitId = ready;
  }
  _instance->ShowRewardedAd(adUnitId, SystemInfo::AppVersion(), "");
}

void MaxRewardedController::SetPrice(std::string_view key, double price) {
  if (MaxAdManager::multipleAdUnitConfig->rewardedActive) return;
  _instance->SetRewardedAdExtraParameter(activeAdUnitId(), std::string(key), PriceText(price));
}

void MaxRewardedController::SetCeilingInternal(double ceiling) {
  SetPrice(MaxAdManager::PRICE_CEILING_KEY, ceiling);
}

void MaxRewardedController::SetFloorInternal(double floor) {
  SetPrice(MaxAdManager::PRICE_FLOOR_KEY, floor);
}

float MaxRewardedController::GetRetryIntervalInternal() const {
  return _adUnitIds.RetryInterval(RequestCount());
}

void MaxRewardedController::CheckAutoRetriesDisabling() {
  if (!MaxAdManager::multipleAdUnitConfig->rewardedActive) return;
  for (const std::string& id : _adUnitIds.Ids())
    _instance->SetRewardedAdExtraParameter(id, "disable_auto_retries", "true");
}

void MaxRewardedController::AmazonRequest() {
  PrebidPlan plan{.slotId = OstrelData::GetAmazonMaxRewardedSlotUUID(), .tryLimit = kPrebidTryLimit};
  if (plan.slotId.empty()) return;
  plan.request = [amazon = _amazonInstance, instance = _instance, adUnit = _amazonAdUnitId, slot = plan.slotId] {
    amazon->RequestVideoAd(adUnit, slot,
                           [instance](const std::string& id, const std::string& key, const std::any& value) {
                             instance->SetRewardedAdLocalExtraParameter(id, key, value);
                           });
  };
  Core::Internal::CoroutineManager::Invoke(Max::AmazonRequest(_amazonInstance, std::move(plan)));
}

void MaxRewardedController::OnRewardedVideoLoadedEvent(const std::string& adUnitId,
                                                       const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  _loadedAdUnitId = adUnitId;
  OnRewardedVideoLoaded(adUnitId, ad.networkName, ad.revenue, ad.latencyMillis, adUnitId);
}

void MaxRewardedController::OnRewardedVideoFailedToLoadEvent(const std::string& adUnitId,
                                                             const Platform::MediationErrorInfo& errorInfo) {
  OnRewardedVideoFailedToLoad(adUnitId + " " + errorInfo.message + " " + errorInfo.adLoadFailureInfo);
}

void MaxRewardedController::OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId,
                                                             const Platform::MediationErrorInfo& errorInfo,
                                                             const Platform::MediationAdInfo* adInfo) {
  OnRewardedVideoFailedToPlay(adUnitId, adUnitId + " " + AdFacts(adInfo).networkName + " " + errorInfo.message + " " +
                                            errorInfo.adLoadFailureInfo);
}

void MaxRewardedController::OnRewardedVideoShownEvent(const std::string& adUnitId,
                                                      const Platform::MediationAdInfo* adInfo) {
  OnRewardedVideoShown(adUnitId, AdFacts(adInfo).networkName, "no info");
}

void MaxRewardedController::OnRewardedVideoClickedEvent(const std::string& /*adUnitId*/,
                                                        const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  OnRewardedVideoClicked(ad.networkName, ad.networkPlacement, ad.creativeIdentifier, ad.revenue);
}

void MaxRewardedController::OnRewardedVideoReceivedRewardEvent(const std::string& /*adUnitId*/,
                                                               const std::string& /*label*/, int /*amount*/,
                                                               const Platform::MediationAdInfo* /*adInfo*/) {
  OnRewardedVideoReceivedReward();
}

void MaxRewardedController::OnRewardedVideoClosedEvent(const std::string& /*adUnitId*/,
                                                       const Platform::MediationAdInfo* adInfo) {
  OnRewardedVideoClosed(AdFacts(adInfo).networkName);
}

void MaxRewardedController::OnRewardedVideoImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                                  const Platform::MediationAdInfo* adInfo) {
  OnRewardedVideoImpressionTracked(AdFacts(adInfo).Ecpm());
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

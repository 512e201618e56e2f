/*
 * Drives rewarded ads through the MAX interpreter and turns its events into calls on the rewarded
 * base class. Construction picks the ad units and starts the Amazon pre-bid request; after that
 * the base class's slots load, query and show ads. The event handlers reduce the SDK's ad and
 * error data to the few values that the base class takes. Handlers are added in two groups,
 * request and show, and the destructor removes both, so no event keeps a binding to a dead
 * controller.
 */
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

// A free function because its result is an argument to the base constructor, when no member can be
// used yet. It reads through multipleAdUnitConfig, so that has to be set before a controller is
// built. The single-unit case also gives a list, of one entry.
std::vector<std::string> RewardedAdUnits() {
  if (MaxAdManager::multipleAdUnitConfig->rewardedActive) return OstrelData::GetApplovinRewardedAlternativeAdUnits();
  return {OstrelData::GetApplovinRewardedAdUnit()};
}

}  // namespace

MaxRewardedController::MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                                             std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter)
    : MaxFullscreenController(RewardedAdUnits(), std::move(interpreter), std::move(amazonInterpreter)) {
  // Has to wait for the constructor body: it reads the interpreters and the Amazon ad unit from
  // the base class, and the parameters have been moved from by now.
  AmazonRequest();
}

// The unset calls belong here and not in a base destructor: by then the overrides of this class
// would no longer be reached, and events would still hold handlers bound to this object.
MaxRewardedController::~MaxRewardedController() {
  UnsetRequestEventsInternal();
  UnsetEventsInternal();
}

void MaxRewardedController::OnInitialized() {
  BaseRewardedController::OnInitialized();
  CheckAutoRetriesDisabling();
}

// Each Add here needs a Remove with the same method and object in UnsetRequestEventsInternal; a
// handler added to one list only would outlive the controller.
void MaxRewardedController::SetRequestEventsInternal() {
  Events::OnRewardedLoaded.Add(Bind<&MaxRewardedController::OnRewardedVideoLoadedEvent>(this));
  Events::OnRewardedLoadFailed.Add(Bind<&MaxRewardedController::OnRewardedVideoFailedToLoadEvent>(this));
}

void MaxRewardedController::SetEventsInternal() {
  Events::OnRewardedDisplayed.Add(Bind<&MaxRewardedController::OnRewardedVideoShownEvent>(this));
  // The display event has two handlers: one display is reported both as shown and as a tracked
  // impression.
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

// The unit is asked for at show time and is not simply the active one that RequestInternal loads.
// The app version goes along with the call.
void MaxRewardedController::ShowInternal() {
  _instance->ShowRewardedAd(AdUnitToShow(), SystemInfo::AppVersion(), "");
}

bool MaxRewardedController::IsAdUnitReady(const std::string& adUnitId) const {
  return _instance->IsRewardedAdReady(adUnitId);
}

void MaxRewardedController::SetAdUnitExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    const std::string& value) {
  _instance->SetRewardedAdExtraParameter(adUnitId, key, value);
}

// Reads the same flag as RewardedAdUnits, so the answer fits the list given to the base class as
// long as the flag stays as it was at construction.
bool MaxRewardedController::HasAlternativeAdUnits() const {
  return MaxAdManager::multipleAdUnitConfig->rewardedActive;
}

// Prepares the pre-bid request and hands it to a coroutine, so the constructor does not wait for
// bids. Without a slot ID nothing is scheduled.
void MaxRewardedController::AmazonRequest() {
  PrebidPlan plan{.slotId = OstrelData::GetAmazonMaxRewardedSlotUUID(), .tryLimit = kPrebidTryLimit};
  if (plan.slotId.empty()) return;
  // Captures copies and not the controller, so the coroutine can run this without reading its
  // members. The slot is copied as well because the plan, with its own slotId, is moved away
  // below.
  plan.request = [amazon = _amazonInstance, instance = _instance, adUnit = _amazonAdUnitId, slot = plan.slotId] {
    amazon->RequestVideoAd(adUnit, slot,
                           [instance](const std::string& id, const std::string& key, const std::any& value) {
                             // The bid's key and value go to the unit named by the callback's id,
                             // as local parameters of the mediation SDK, ready for a later load.
                             instance->SetRewardedAdLocalExtraParameter(id, key, value);
                           });
  };
  // The qualified name is needed: plain AmazonRequest would find this member function, not the
  // free one that takes the plan.
  Core::Internal::CoroutineManager::Invoke(Max::AmazonRequest(_amazonInstance, std::move(plan)));
}

void MaxRewardedController::OnRewardedVideoLoadedEvent(const std::string& adUnitId,
                                                       const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  // Stored before the base class is told, so that whatever it does in response already finds the
  // unit that has just loaded.
  _loadedAdUnitId = adUnitId;
  OnRewardedVideoLoaded(adUnitId, ad.networkName, ad.revenue, ad.latencyMillis, adUnitId);
}

void MaxRewardedController::OnRewardedVideoFailedToLoadEvent(const std::string& adUnitId,
                                                             const Platform::MediationErrorInfo& errorInfo) {
  // The base class gets one text: unit "u1", message "No fill" and failure info "x" give "u1 No
  // fill x".
  OnRewardedVideoFailedToLoad(adUnitId + " " + errorInfo.message + " " + errorInfo.adLoadFailureInfo);
}

// The unit goes on twice, alone as the identifier and again at the head of the error text, where
// the network name follows it.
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

// The label and amount are dropped: the base class learns only that a reward was earned, so its
// size has to be settled elsewhere. It is passed on at once, without waiting for the ad to close.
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
  // Reports the eCPM, whereas the loaded and clicked handlers pass the revenue.
  OnRewardedVideoImpressionTracked(AdFacts(adInfo).Ecpm());
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

/*
 * Loads and shows interstitials through the interpreter and translates the SDK's events into calls
 * on the base class. The shared fullscreen template holds the units, their rotation and the
 * prices, and calls back here for readiness and extra parameters. A load goes to the unit chosen
 * by the failure count; its loaded event records the unit, which the next show then prefers. Load
 * events and show events are subscribed in two separate groups, and the destructor must remove
 * both.
 */
#include "framework/monetization/mediation/max/max_interstitial_controller.h"

#include "engine/base/system/system_info.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

using Events = Platform::MediationSdkEvents;
using Core::OstrelData;

constexpr int kPrebidTryLimit = 5;

// Read once, while the controller is constructed, so the configuration slot must be filled before
// that. An empty list of alternatives still yields one empty unit, which AdUnitList adds.
std::vector<std::string> InterstitialAdUnits() {
  if (MaxAdManager::multipleAdUnitConfig->interstitialActive) {
    return OstrelData::GetApplovinInterstitialAlternativeAdUnits();
  }
  return {OstrelData::GetApplovinInterstitialAdUnit()};
}

}  // namespace

// The units come from a free function because the base is built first, when no member of this
// class can be used yet. By the time the body runs, the base has set _amazonAdUnitId, which the
// pre-bid needs.
MaxInterstitialController::MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                                                     std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter)
    : MaxFullscreenController(InterstitialAdUnits(), std::move(interpreter), std::move(amazonInterpreter)) {
  AmazonRequest();
}

// The subscription to the SDK's start is removed by the template's destructor, which runs after
// this one.
MaxInterstitialController::~MaxInterstitialController() {
  UnsetRequestEventsInternal();
  UnsetEventsInternal();
}

void MaxInterstitialController::OnInitialized() {
  BaseInterstitialController::OnInitialized();
  // The two checks exclude each other: the first acts only with alternative units, the second only
  // without them.
  CheckAutoRetriesDisabling();
  CheckB2BDisabling();
}

void MaxInterstitialController::SetRequestEventsInternal() {
  Events::OnInterstitialLoaded.Add(Bind<&MaxInterstitialController::OnInterstitialLoadedEvent>(this));
  Events::OnInterstitialLoadFailed.Add(Bind<&MaxInterstitialController::OnInterstitialFailedToLoadEvent>(this));
}

void MaxInterstitialController::SetEventsInternal() {
  Events::OnInterstitialDisplayed.Add(Bind<&MaxInterstitialController::OnInterstitialShownEvent>(this));
  // The displayed event has two handlers, so each display reports a shown ad and an impression.
  // Whoever adds a handler here must remove it in UnsetEventsInternal, or the SDK would call into
  // a destroyed controller.
  Events::OnInterstitialDisplayed.Add(Bind<&MaxInterstitialController::OnInterstitialImpressionTrackedEvent>(this));
  Events::OnInterstitialClicked.Add(Bind<&MaxInterstitialController::OnInterstitialClickedEvent>(this));
  Events::OnInterstitialHidden.Add(Bind<&MaxInterstitialController::OnInterstitialDismissedEvent>(this));
  Events::OnInterstitialDisplayFailed.Add(Bind<&MaxInterstitialController::OnInterstitialFailedToPlayEvent>(this));
}

void MaxInterstitialController::UnsetRequestEventsInternal() {
  Events::OnInterstitialLoaded.Remove(Bind<&MaxInterstitialController::OnInterstitialLoadedEvent>(this));
  Events::OnInterstitialLoadFailed.Remove(Bind<&MaxInterstitialController::OnInterstitialFailedToLoadEvent>(this));
}

void MaxInterstitialController::UnsetEventsInternal() {
  Events::OnInterstitialDisplayed.Remove(Bind<&MaxInterstitialController::OnInterstitialShownEvent>(this));
  Events::OnInterstitialDisplayed.Remove(Bind<&MaxInterstitialController::OnInterstitialImpressionTrackedEvent>(this));
  Events::OnInterstitialClicked.Remove(Bind<&MaxInterstitialController::OnInterstitialClickedEvent>(this));
  Events::OnInterstitialHidden.Remove(Bind<&MaxInterstitialController::OnInterstitialDismissedEvent>(this));
  Events::OnInterstitialDisplayFailed.Remove(Bind<&MaxInterstitialController::OnInterstitialFailedToPlayEvent>(this));
}

void MaxInterstitialController::RequestInternal() {
  // With three alternatives, loads after 0, 1 and 2 failures go to the first, second and third
  // unit, and after 3 to the first again.
  _instance->LoadInterstitial(activeAdUnitId());
}

void MaxInterstitialController::ShowInternal() {
  // AdUnitToShow falls back to another ready unit when the last loaded one has no ad. If none is
  // ready, the show still goes to the last loaded unit.
  _instance->ShowInterstitial(AdUnitToShow(), SystemInfo::AppVersion(), "");
}

void MaxInterstitialController::DelayedCloseInternal(int delay) {
  _instance->DelayedCloseFullscreenAd(delay);
}

bool MaxInterstitialController::IsAdUnitReady(const std::string& adUnitId) const {
  return _instance->IsInterstitialReady(adUnitId);
}

void MaxInterstitialController::SetAdUnitExtraParameter(const std::string& adUnitId, const std::string& key,
                                                        const std::string& value) {
  _instance->SetInterstitialExtraParameter(adUnitId, key, value);
}

// Read from the slot at each call, unlike the list of units, which stays as constructed. While it
// is true, the template sends no price floor or ceiling to the SDK.
bool MaxInterstitialController::HasAlternativeAdUnits() const {
  return MaxAdManager::multipleAdUnitConfig->interstitialActive;
}

void MaxInterstitialController::CheckB2BDisabling() {
  if (HasAlternativeAdUnits() || !GetInterConfig().disableB2B) return;
  // Set on the SDK as a whole, with the unit's id as the value. Only one unit exists on this path,
  // and _loadedAdUnitId holds it from construction, so no load has to come first.
  _instance->SetExtraParameter("disable_b2b_ad_unit_ids", _loadedAdUnitId);
}

void MaxInterstitialController::AmazonRequest() {
  PrebidPlan plan{.slotId = OstrelData::GetAmazonMaxVideoInterstitialSlotUUID(), .tryLimit = kPrebidTryLimit};
  if (plan.slotId.empty()) return;
  // The request keeps both interpreters alive and does not refer to the controller, which may be
  // gone before the waits end. The inner callback needs only the mediation interpreter, to which
  // it passes what the bid returns.
  plan.request = [amazon = _amazonInstance, instance = _instance, adUnit = _amazonAdUnitId, slot = plan.slotId] {
    amazon->RequestVideoAd(adUnit, slot,
                           [instance](const std::string& id, const std::string& key, const std::any& value) {
                             instance->SetInterstitialLocalExtraParameter(id, key, value);
                           });
  };
  Core::Internal::CoroutineManager::Invoke(Max::AmazonRequest(_amazonInstance, std::move(plan)));
}

void MaxInterstitialController::OnInterstitialLoadedEvent(const std::string& adUnitId,
                                                          const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  // Recorded before the base class is told, so a show started from that call asks this unit first.
  _loadedAdUnitId = adUnitId;
  OnInterstitialLoaded(adUnitId, ad.networkName, ad.revenue, ad.latencyMillis, adUnitId);
}

void MaxInterstitialController::OnInterstitialFailedToLoadEvent(const std::string& adUnitId,
                                                                const Platform::MediationErrorInfo& errorInfo) {
  // The unit's id leads the text, so that failures of different alternatives can be told apart.
  OnInterstitialFailedToLoad(adUnitId + " " + errorInfo.message + " " + errorInfo.adLoadFailureInfo);
}

void MaxInterstitialController::OnInterstitialShownEvent(const std::string& adUnitId,
                                                         const Platform::MediationAdInfo* adInfo) {
  OnInterstitialShown(adUnitId, AdFacts(adInfo).networkName);
}

void MaxInterstitialController::OnInterstitialImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                                     const Platform::MediationAdInfo* adInfo) {
  // Reports revenue x 1000, whereas the loaded and clicked handlers pass the plain revenue.
  OnInterstitialImpressionTracked(AdFacts(adInfo).Ecpm());
}

void MaxInterstitialController::OnInterstitialClickedEvent(const std::string& /*adUnitId*/,
                                                           const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  OnInterstitialClicked(ad.networkName, ad.networkPlacement, ad.creativeIdentifier, ad.revenue);
}

void MaxInterstitialController::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/,
                                                             const Platform::MediationAdInfo* adInfo) {
  OnInterstitialDismissed(AdFacts(adInfo).networkName);
}

void MaxInterstitialController::OnInterstitialFailedToPlayEvent(const std::string& adUnitId,
                                                                const Platform::MediationErrorInfo& errorInfo,
                                                                const Platform::MediationAdInfo* adInfo) {
  // Without ad information the network name is empty, which leaves two spaces between the unit and
  // the message.
  OnInterstitialFailedToPlay(adUnitId, adUnitId + " " + AdFacts(adInfo).networkName + " " + errorInfo.message + " " +
                                           errorInfo.adLoadFailureInfo);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

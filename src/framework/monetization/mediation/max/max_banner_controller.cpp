/*
 * Runs one banner ad unit through the interpreter and passes the SDK's banner events on to the
 * base class. Construction starts the pre-bid routine, while the overrides create, load, show and
 * configure the banner when they are called. Loads and settings go to the active unit; show, hide
 * and destroy go to the unit of the last load. The handlers are bound to this object, so each
 * subscription must be removed before the object goes.
 */
#include "framework/monetization/mediation/max/max_banner_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/base/system/system_info.h"
#include "engine/render/screen.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/banner_config.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

using Events = Platform::MediationSdkEvents;
using Core::OstrelData;

constexpr int kPrebidTryLimit = 5;

const Platform::MediationSdk& SdkUtilities() {
  return Platform::Sdk<Platform::MediationSdk>::Get();
}

/// Halves go to the even neighbour.
float RoundToEven(float value) {
  return std::nearbyint(value);
}

}  // namespace

// The list gets a single unit, so the active unit is the same whatever the failure count. The two
// ids are copied from it in the body, because _amazonAdUnitId is declared before _adUnitIds and
// would be initialized while the list does not yet exist.
MaxBannerController::MaxBannerController(std::shared_ptr<BaseMaxInterpreter> interpreter,
                                         std::shared_ptr<BaseAmazonInterpreter> amazonInterpreter)
    : _instance(std::move(interpreter)),
      _amazonInstance(std::move(amazonInterpreter)),
      _adUnitIds(std::vector<std::string>{OstrelData::GetApplovinBannerAdUnit()}) {
  _amazonAdUnitId = _adUnitIds.Last();
  _loadedAdUnitId = _adUnitIds.Ids().front();
  AmazonRequest();
}

MaxBannerController::~MaxBannerController() {
  // UnsetEventsInternal does not cover this subscription, which SetInitializationEventInternal
  // adds on its own.
  Events::OnSdkInitialized.Remove(Bind<&MaxBannerController::OnSdkInitialized>(this));
  UnsetEventsInternal();
}

bool MaxBannerController::InitializedInternal() const {
  return _instance->IsInitialized();
}

void MaxBannerController::SetInitializationEventInternal(Callback onInitialized) {
  // Stored before subscribing, so that the handler finds the callback as soon as the event can
  // reach it.
  onSdkInitialized = std::move(onInitialized);
  Events::OnSdkInitialized.Add(Bind<&MaxBannerController::OnSdkInitialized>(this));
}

void MaxBannerController::OnSdkInitialized() {
  if (onSdkInitialized) onSdkInitialized();
}

void MaxBannerController::OnInitialized() {
  BaseBannerController::OnInitialized();
  CheckAutoRetriesDisabling();
}

void MaxBannerController::SetEventsInternal() {
  Events::OnBannerLoaded.Add(Bind<&MaxBannerController::OnBannerLoadedEvent>(this));
  // A second handler on the loaded event: one load reports both a shown banner and its impression.
  // Both need their own removal in UnsetEventsInternal.
  Events::OnBannerLoaded.Add(Bind<&MaxBannerController::OnBannerImpressionTrackedEvent>(this));
  Events::OnBannerLoadFailed.Add(Bind<&MaxBannerController::OnBannerFailedEvent>(this));
  Events::OnBannerClicked.Add(Bind<&MaxBannerController::OnBannerClickedEvent>(this));
  Events::OnBannerCollapsed.Add(Bind<&MaxBannerController::OnBannerCollapsedEvent>(this));
  Events::OnBannerExpanded.Add(Bind<&MaxBannerController::OnBannerExpandedEvent>(this));
}

void MaxBannerController::UnsetEventsInternal() {
  Events::OnBannerLoaded.Remove(Bind<&MaxBannerController::OnBannerLoadedEvent>(this));
  Events::OnBannerLoaded.Remove(Bind<&MaxBannerController::OnBannerImpressionTrackedEvent>(this));
  Events::OnBannerLoadFailed.Remove(Bind<&MaxBannerController::OnBannerFailedEvent>(this));
  Events::OnBannerClicked.Remove(Bind<&MaxBannerController::OnBannerClickedEvent>(this));
  Events::OnBannerCollapsed.Remove(Bind<&MaxBannerController::OnBannerCollapsedEvent>(this));
  Events::OnBannerExpanded.Remove(Bind<&MaxBannerController::OnBannerExpandedEvent>(this));
}

// A shift range of 0 leaves the placing to the SDK's bottom centre. Other values, negative ones
// too, take the computed position; a negative range is then held to 0, which gives the centred
// place without a shift.
void MaxBannerController::CreateInternal() {
  const std::string placement = SystemInfo::AppVersion();
  if (BannerConfig::BannerShiftRange() != 0) {
    const Vec2 position = CalculateBannerPosition();
    _instance->CreateBanner(activeAdUnitId(), position.x, position.y, placement);
  } else {
    _instance->CreateBanner(activeAdUnitId(), BannerPosition::BottomCenter, placement);
  }
  SetAdaptiveBanner();
}

// Also sets the banner's width, so it is more than a query and each call draws another shift.
// Pixels are divided by the density first. Example without the adaptive size on a phone: density
// 2, safe area 1440 x 2560 pixels and a drawn shift of 25 pixels give a safe width of 720, a shift
// of 12.5 rounded to 12, x = 12 + (720 - 320) / 2 = 212 and y = 1280 - 50 = 1230.
Vec2 MaxBannerController::CalculateBannerPosition() {
  const Platform::MediationSdk& sdk = SdkUtilities();
  const float density = sdk.ScreenDensity();
  const Rect safeArea = Tools::NativeData::SafeArea();
  const float safeWidth = safeArea.width / density;
  const bool adaptive = BannerConfig::AdaptiveBanner();
  // An adaptive banner fills the safe width, so the centring term below becomes 0 and x is the
  // shift alone.
  const float width = adaptive ? safeWidth : sdk.IsTablet() ? 728.0f : 320.0f;
  const float height = adaptive ? sdk.AdaptiveBannerHeight(safeWidth) : sdk.IsTablet() ? 90.0f : 50.0f;
  // A remote range below 0 shifts nothing, and one past any screen is held to the screen.
  const int range = std::clamp(BannerConfig::BannerShiftRange(), 0, std::max(Screen::Width(), 1));
  const int shiftPixels = Random::Range(-range, range + 1);
  const float shift = RoundToEven(static_cast<float>(shiftPixels) / density);
  // CreateInternal asks for the position before it creates the banner, so the width is handed over
  // ahead of CreateBanner.
  _instance->SetBannerWidth(activeAdUnitId(), static_cast<int>(RoundToEven(width)));
  return {shift + (safeWidth - width) * 0.5f, safeArea.height / density - height};
}

void MaxBannerController::SetAdaptiveBanner() {
  const bool adaptive = BannerConfig::AdaptiveBanner();
  for (const std::string& id : _adUnitIds.Ids()) {
    _instance->SetBannerExtraParameter(id, "adaptive_banner", adaptive ? "true" : "false");
  }
  if (!adaptive) Core::Log::Info("BNR", "Adaptive banner disabled");
}

void MaxBannerController::DestroyInternal() {
  _instance->DestroyBanner(_loadedAdUnitId);
}

void MaxBannerController::LoadInternal() {
  _instance->LoadBanner(activeAdUnitId());
}

void MaxBannerController::ShowInternal() {
  // Before the first load this is the configured unit, which the constructor put there.
  _instance->ShowBanner(_loadedAdUnitId);
}

void MaxBannerController::HideInternal() {
  _instance->HideBanner(_loadedAdUnitId);
}

void MaxBannerController::SetCeilingInternal(double ceiling) {
  _instance->SetBannerExtraParameter(activeAdUnitId(), std::string(MaxAdManager::PRICE_CEILING_KEY),
                                     PriceText(ceiling));
}

void MaxBannerController::SetFloorInternal(double floor) {
  _instance->SetBannerExtraParameter(activeAdUnitId(), std::string(MaxAdManager::PRICE_FLOOR_KEY), PriceText(floor));
}

// The flag starts as false, so a first call with false sends nothing and leaves the SDK's settings
// as they are. The two "disable" parameters take the flag as it is, while auto refresh takes its
// opposite: manual flow turns all three automatic behaviours off.
void MaxBannerController::SetManualFlowInternal(bool enabled) {
  if (enabled == _manualFlow) return;
  _manualFlow = enabled;
  const std::string value = enabled ? "true" : "false";
  _instance->SetBannerExtraParameter(activeAdUnitId(), "disable_auto_retries", value);
  _instance->SetBannerExtraParameter(activeAdUnitId(), "disable_precache", value);
  _instance->SetBannerAutoRefresh(activeAdUnitId(), !enabled);
}

// With one unit each failure completes a pass, so there is a pause after every one: 7, 9 and 13
// seconds after the first three, and 133 from the seventh on.
float MaxBannerController::GetRetryIntervalInternal() const {
  return _adUnitIds.RetryInterval(RequestCount());
}

void MaxBannerController::SetRefreshRateInternal(int refreshRate) {
  _instance->SetBannerExtraParameter(activeAdUnitId(), "ad_refresh_seconds", std::to_string(refreshRate));
}

void MaxBannerController::AmazonRequest() {
  const bool tablet = SdkUtilities().IsTablet();
  const std::string leader = OstrelData::GetAmazonMaxLeaderSlotUUID();
  // The leader slot is taken only on a tablet that has one configured; otherwise the banner slot
  // serves. If the chosen slot is empty, no routine starts.
  PrebidPlan plan{.slotId = tablet && !leader.empty() ? leader : OstrelData::GetAmazonMaxBannerSlotUUID(),
                  .tryLimit = kPrebidTryLimit};
  if (plan.slotId.empty()) return;
  // Captures copies and shared pointers instead of this, because the routine may still be waiting
  // when the controller is destroyed. The slot is copied as well, since the plan is moved into the
  // routine.
  plan.request = [amazon = _amazonInstance, instance = _instance, adUnit = _amazonAdUnitId, slot = plan.slotId,
                  tablet] {
    amazon->RequestBanner(
        adUnit, slot,
        [instance](const std::string& id, const std::string& key, const std::any& value) {
          instance->SetBannerLocalExtraParameter(id, key, value);
        },
        tablet);
  };
  // The qualifier is needed: the member of the same name hides the free function.
  Core::Internal::CoroutineManager::Invoke(Max::AmazonRequest(_amazonInstance, std::move(plan)));
}

void MaxBannerController::OnBannerLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo) {
  // Set before the base class hears of the load, so that a show or hide it makes in response goes
  // to this unit.
  _loadedAdUnitId = adUnitId;
  const AdFacts ad(adInfo);
  OnBannerShown(adUnitId, ad.networkName, ad.revenue, adUnitId);
}

void MaxBannerController::OnBannerImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                         const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  // A revenue of 0.002 is reported as 2. Missing ad information still counts as an impression,
  // with 0 for both values.
  OnBannerImpressionTracked(ad.Ecpm(), ad.latencyMillis);
}

void MaxBannerController::OnBannerFailedEvent(const std::string& /*adUnitId*/,
                                              const Platform::MediationErrorInfo& errorInfo) {
  OnBannerFailedToLoad(errorInfo.message + " " + errorInfo.adLoadFailureInfo);
}

void MaxBannerController::OnBannerClickedEvent(const std::string& /*adUnitId*/,
                                               const Platform::MediationAdInfo* adInfo) {
  const AdFacts ad(adInfo);
  OnBannerClicked(ad.networkName, ad.networkPlacement, ad.creativeIdentifier, ad.revenue);
}

void MaxBannerController::OnBannerCollapsedEvent(const std::string& /*adUnitId*/,
                                                 const Platform::MediationAdInfo* /*adInfo*/) {
  OnBannerCollapsed();
}

void MaxBannerController::OnBannerExpandedEvent(const std::string& /*adUnitId*/,
                                                const Platform::MediationAdInfo* /*adInfo*/) {
  OnBannerExpanded();
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

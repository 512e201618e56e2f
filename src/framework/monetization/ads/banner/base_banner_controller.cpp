/*
 * Keeps a set of blocker flags and turns changes in it into banner actions. `AddBlocker` and
 * `RemoveBlocker` update the flags, then the `Execute` methods adjust the strip, test the flags
 * again and call the mediation's slot if nothing stands in the way. The SDK answers through
 * `OnBannerShown` and `OnBannerFailedToLoad`, which end the pending request and schedule the next
 * load while the flow drives loading. `Initialize` must come first, and `Activate` lets the first
 * banner through once the SDK is ready.
 */
#include "framework/monetization/ads/banner/base_banner_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/strings/text_util.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/orientation_manager.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/banner_config.h"
#include "framework/monetization/ads/banner/banner_placeholders.h"
#include "framework/monetization/ads/flow/flow_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Admin::SuperUser;
using Core::Log;
using Core::Internal::CoroutineManager;
using GameData::Analytics;

constexpr BannerSize kPhoneBanner{320, 48};
constexpr BannerSize kTabletBanner{728, 90};

void Note(std::string_view message) {
  Log::InfoSilent(Tag::BNR, message);
}

int Bits(BannerBlocker blockers) {
  return static_cast<int>(blockers);
}

const char* TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// A value with a name of its own gives that name; otherwise the single flags are joined from the
// lowest bit up. 14 gives "NoSafeArea", while 6 is split into 2 and 4 and gives "Orientation,
// Deactivate".
std::string BannerBlockerText(BannerBlocker blockers) {
  if (IsEnumMember(blockers)) return EnumName(blockers);
  std::vector<std::string> names;
  for (int bit = 1; bit <= Bits(BannerBlocker::FullscreenAd); bit <<= 1) {
    if ((Bits(blockers) & bit) != 0) names.push_back(EnumName(static_cast<BannerBlocker>(bit)));
  }
  return Join(names, ", ");
}

BaseBannerController::BaseBannerController() : _bottomArea(std::make_unique<BottomArea>()) {}

// Defined here because destroying `_flowController` needs the complete `FlowController`, which the
// header only declares. The listeners and the delayed load hold `this`, so they must go before the
// object does.
BaseBannerController::~BaseBannerController() {
  Core::ConnectionListener::RemovePersistentListener(Bind<&BaseBannerController::OnConnectionChanged>(this));
  Core::OrientationManager::RemovePersistentListener(Bind<&BaseBannerController::OnOrientationChanged>(this));
  _loadRoutine.Stop();
}

BannerSize BaseBannerController::GetSize() {
  return Tools::NativeData::IsTablet() ? kTabletBanner : kPhoneBanner;
}

bool BaseBannerController::Has(BannerBlocker mask) const {
  return (Bits(_blockerStatus) & Bits(mask)) != 0;
}

bool BaseBannerController::IsHidden() const {
  return Has(BannerBlocker::ManualHide);
}

bool BaseBannerController::IsDestroyed() const {
  return Has(BannerBlocker::Destroy);
}

// Scales the revenue of one impression to a thousand: 0.002 gives about 2. It is 0 while a reason
// to destroy is set.
double BaseBannerController::LoadedAdEcpm() const {
  return IsDestroyed() ? 0 : static_cast<double>(_loadedAdRevenue) * 1000;
}

bool BaseBannerController::AutoRefresh() const {
  return !_flowController || !_flowController->FloorStepIsActive();
}

// 2 to the power of the failures in a row, plus 5: the first failure waits 7 seconds, the third
// 13, and from the seventh on the wait stays at 133.
float BaseBannerController::GetRetryIntervalInternal() const {
  return std::pow(2.0f, static_cast<float>(std::min(requestCount, 7))) + 5;
}

void BaseBannerController::Initialize() {
  Core::ConnectionListener::AddPersistentListener(Bind<&BaseBannerController::OnConnectionChanged>(this));
  Core::OrientationManager::AddPersistentListener(Bind<&BaseBannerController::OnOrientationChanged>(this));
  // The listeners report later changes, so the present state is fed in by hand. No banner comes of
  // it yet, because `Deactivate` is set from the start and holds until `Activate`.
  OnConnectionChanged(Core::ConnectionListener::Reachable());
  OnOrientationChanged(Core::OrientationManager::CurrentOrientation(), Core::OrientationManager::ScreenSize());
  _isRequesting = false;
  if (InitializedInternal()) {
    OnInitialized();
  } else {
    SetInitializationEventInternal([this] { OnInitialized(); });
  }
}

// The flow sets the first ceiling and floor as it is made, which needs the SDK ready.
void BaseBannerController::OnInitialized() {
  SetRefreshRate();
  GameData::RemoteConfigManager::AddFetchListener(Listener<>(Bind<&BaseBannerController::SetRefreshRate>(this)));
  _flowController = std::make_unique<FlowController>(
      AdType::Banner, [this](double ceiling) { SetCeilingInternal(ceiling); },
      [this](double floor) { SetFloorInternal(floor); }, [this](bool enabled) { SetManualFlowInternal(enabled); });
  Activate();
}

// Runs again when a remote config fetch is reported. A rate of 0 or less is not passed to the SDK,
// and a load already scheduled keeps its delay.
void BaseBannerController::SetRefreshRate() {
  _refreshRate = BannerConfig::BannerTimer();
  if (_refreshRate > 0) SetRefreshRateInternal(_refreshRate);
}

void BaseBannerController::OnConnectionChanged(bool connected) {
  if (connected) {
    RemoveBlocker(BannerBlocker::Network);
  } else {
    AddBlocker(BannerBlocker::Network);
  }
}

void BaseBannerController::OnOrientationChanged(ScreenOrientation orientation, Vec2 /*size*/) {
  // Any orientation other than portrait is a blocker. It takes the strip down too, since
  // `NoSafeArea` contains this bit.
  if (orientation == ScreenOrientation::Portrait) {
    RemoveBlocker(BannerBlocker::Orientation);
  } else {
    AddBlocker(BannerBlocker::Orientation);
  }
}

// Like the three methods below, this stores the wish beside the flag, so that a component
// activated later starts from it.
void BaseBannerController::Create() {
  BannerPlaceholder::wishes->ManualDestroy = false;
  RemoveBlocker(BannerBlocker::ManualDestroy);
}

void BaseBannerController::Destroy() {
  BannerPlaceholder::wishes->ManualDestroy = true;
  AddBlocker(BannerBlocker::ManualDestroy);
}

void BaseBannerController::Show() {
  BannerPlaceholder::wishes->ManualHide = false;
  RemoveBlocker(BannerBlocker::ManualHide);
}

void BaseBannerController::Hide() {
  BannerPlaceholder::wishes->ManualHide = true;
  AddBlocker(BannerBlocker::ManualHide);
}

void BaseBannerController::Activate() {
  if (_isActivated) return;
  _isActivated = true;
  SetEventsInternal();
  const BannerPlaceholder::Wishes wishes = *BannerPlaceholder::wishes;
  if (wishes.ManualDestroy) {
    AddBlocker(BannerBlocker::ManualDestroy);
  } else {
    RemoveBlocker(BannerBlocker::ManualDestroy);
  }
  if (wishes.ManualHide) {
    AddBlocker(BannerBlocker::ManualHide);
  } else {
    RemoveBlocker(BannerBlocker::ManualHide);
  }
  // Comes last, so that the wishes are settled before a banner can be made. The flags begin as 20
  // (`Deactivate` and `ManualHide`); with the default wishes they stay so until this line leaves
  // 16, and the banner is created hidden.
  RemoveBlocker(BannerBlocker::Deactivate);
}

void BaseBannerController::Deactivate() {
  if (!_isActivated) return;
  _isActivated = false;
  // Both wishes are saved for the component that takes over. The banner is then destroyed while
  // the events are still connected.
  BannerPlaceholder::wishes->ManualHide = Has(BannerBlocker::ManualHide);
  BannerPlaceholder::wishes->ManualDestroy = Has(BannerBlocker::ManualDestroy);
  AddBlocker(BannerBlocker::Deactivate);
  UnsetEventsInternal();
}

// The flag is set before the action, because `ExecuteDestroy` and `ExecuteHide` test it. A second
// reason to destroy runs `ExecuteDestroy` again, so that the strip can follow: going offline keeps
// it, and a manual destroy after that takes it down.
void BaseBannerController::AddBlocker(BannerBlocker blocker) {
  if (Has(blocker)) return;
  _blockerStatus = static_cast<BannerBlocker>(Bits(_blockerStatus) | Bits(blocker));
  if ((Bits(blocker) & Bits(BannerBlocker::Destroy)) != 0) ExecuteDestroy();
  if (blocker == BannerBlocker::ManualHide) ExecuteHide();
}

// Clearing one reason is not enough while another remains: from 3 (offline and not portrait),
// clearing 1 leaves 2, and `ExecuteCreate` then just updates the strip and logs.
void BaseBannerController::RemoveBlocker(BannerBlocker blocker) {
  if (!Has(blocker)) return;
  _blockerStatus = static_cast<BannerBlocker>(Bits(_blockerStatus) & ~Bits(blocker));
  if ((Bits(blocker) & Bits(BannerBlocker::Destroy)) != 0) ExecuteCreate();
  if (blocker == BannerBlocker::ManualHide) ExecuteShow();
}

// Without the network the strip stays, so that the screens keep their place and the penalty skin can show in it.
void BaseBannerController::SetBannerArea() {
  if (Has(BannerBlocker::NoSafeArea)) {
    _bottomArea->Deactivate();
    return;
  }
  const BannerSize size = GetSize();
  _bottomArea->Activate(size);
  if (IsHidden()) {
    _bottomArea->SetBannerArea(false, {});
  } else {
    _bottomArea->SetBannerArea(true, size);
  }
}

void BaseBannerController::ExecuteCreate() {
  SetBannerArea();
  if (IsDestroyed()) {
    Note("Couldn't invoke create. Reason: " + BannerBlockerText(_blockerStatus));
    return;
  }
  // Creating counts as a request, so `ExecuteLoad` refuses to start another until the SDK answers.
  _isRequesting = true;
  _isLoaded = false;
  CreateInternal();
  Analytics::LogAdRequestEvent(AdType::Banner, _flowController ? _flowController->GetCeilingReferenceECPM() : 0);
  Note("Invoked create");
}

void BaseBannerController::ExecuteDestroy() {
  SetBannerArea();
  if (!IsDestroyed()) {
    Note("Couldn't invoke destroy. Reason: " + BannerBlockerText(_blockerStatus));
    return;
  }
  _isOnScreen = false;
  // A banner that is gone cannot be shown until a new one has loaded.
  _isLoaded = false;
  _loadRoutine.Stop();
  DestroyInternal();
  Note("Invoked destroy banner");
}

void BaseBannerController::ExecuteShow() {
  SetBannerArea();
  if (IsHidden()) {
    Note("Couldn't invoke show. Reason: " + BannerBlockerText(_blockerStatus));
    return;
  }
  // Takes up the refresh that `Load` put off while the banner was hidden; its full delay starts
  // now. The ad already loaded is shown meanwhile.
  if (std::exchange(_preloadHide, false)) Load(_preloadHideTimer, false);
  if (!_isLoaded) {
    Note("Couldn't invoke show. Reason: loaded(false)");
    return;
  }
  _isOnScreen = true;
  ShowInternal();
  Note("Invoked show");
}

void BaseBannerController::ExecuteHide() {
  SetBannerArea();
  if (!IsHidden()) {
    Note("Couldn't invoke hide. Reason: " + BannerBlockerText(_blockerStatus));
    return;
  }
  HideInternal();
  Note("Invoked hide");
}

// Schedules the next load if the flow drives loading. A refresh while hidden is put off until
// `ExecuteShow`; a retry after a failure is forced and goes ahead even then. At most one load
// waits, since a new one replaces it.
void BaseBannerController::Load(float delay, bool forced) {
  if (AutoRefresh()) return;
  if (IsHidden() && !forced) {
    _preloadHide = true;
    _preloadHideTimer = delay;
    return;
  }
  Note(fmt::format("Invoking load in {} seconds", delay));
  _loadRoutine.Stop();
  _loadRoutine = CoroutineManager::InvokeAfterSecondsRealtime([this] { ExecuteLoad(); }, delay);
}

void BaseBannerController::ExecuteLoad() {
  _loadRoutine = {};
  if (_isRequesting || IsDestroyed()) {
    Note(fmt::format("Couldn't invoke load. Reason: requesting({}) destroyed({})", TrueOrFalse(_isRequesting),
                     TrueOrFalse(IsDestroyed())));
    return;
  }
  _isRequesting = true;
  // Until the answer comes, `ExecuteShow` refuses; `OnBannerShown` then shows the new ad itself,
  // unless the banner is hidden.
  _isLoaded = false;
  LoadInternal();
  Analytics::LogAdRequestEvent(AdType::Banner, _flowController ? _flowController->GetCeilingReferenceECPM() : 0);
  Note("Invoked load");
}

void BaseBannerController::OnBannerShown(const std::string& adID, const std::string& networkName, double revenue,
                                         const std::string& message) {
  // The flow hears first, because `Load` at the end asks it, through `AutoRefresh`, who drives the
  // next load.
  if (_flowController) {
    _flowController->OnAdLoaded(adID, networkName, revenue);
    _flowController->OnAdShown(adID);
  }
  requestCount = 0;
  _isRequesting = false;
  _isLoaded = true;
  _loadedAdRevenue = static_cast<float>(revenue);
  ++SuperUser::BannerStats->ImpressionCount;
  Note("Loaded: " + message);
  ExecuteShow();
  Load(static_cast<float>(_refreshRate), false);
}

void BaseBannerController::OnBannerImpressionTracked(float ecpm, int64_t latencyMillis) {
  Analytics::LogBannerImpressionEvent(ecpm, latencyMillis);
  GameData::RevenueTracker::AddAdRevenue(ecpm, AdType::Banner);
}

void BaseBannerController::OnBannerFailedToLoad(const std::string& message) {
  _isRequesting = false;
  // Counted before use, so the first failure gives the flow 1 and the retry a wait of 7 seconds.
  ++requestCount;
  if (_flowController) _flowController->OnAdFailedToLoad(requestCount);
  ++SuperUser::BannerStats->NoFillCount;
  Note("Failed to load: " + message);
  Load(GetRetryIntervalInternal(), true);
}

void BaseBannerController::OnBannerClicked(const std::string& networkName, const std::string& placementName,
                                           const std::string& creativeId, double revenue) {
  Note("Clicked on ad");
  Analytics::LogBannerClickEvent(networkName, placementName, creativeId, revenue);
  if (BannerConfig::BannerRefreshOnClick()) {
    // `ExecuteLoad` is called directly, since `Load` returns at once while the SDK refreshes by
    // itself. Manual flow is switched on for this one request, and off again unless the flow is
    // driving loading anyway.
    SetManualFlowInternal(true);
    ExecuteLoad();
    if (AutoRefresh()) SetManualFlowInternal(false);
    Log::Info(Tag::BNR, "Refreshed on click");
  }
}

void BaseBannerController::OnBannerExpanded() {
  Note("Expanded");
}

void BaseBannerController::OnBannerCollapsed() {
  Note("Collapsed");
}

void BaseBannerController::OnBannerExpired() {
  Note("Expired");
}

void BaseBannerController::OnBannerClosed() {
  Note("Closed");
}

void BaseBannerController::OnBannerLeavingApplication() {
  Note("Left application");
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

/*
 * Runs the load and show cycle of a fullscreen ad format, with the SDK calls left to a derived
 * class. `Request` raises `_activeRequest`, and the answer comes back through `RegisterFill` or
 * `RegisterFailedLoad`, which lower it; a failure schedules the next `Request` while
 * `_isActivated` holds. A show lasts from `BeginShow` to `EndShow`, and `RetryFailedShow` may
 * start another ready ad in between. The derived class changes `_isActivated` before it calls
 * `StartLoading` or `StopLoading`, since late answers decide by that flag whether to drop the SDK
 * events.
 */
#include "framework/monetization/ads/fullscreen_ad_loader.h"

#include <algorithm>
#include <cmath>

#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/ads/flow/flow_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

using Core::AppPauseTracker;
using Core::Log;
using Core::PauseReason;
using Core::Internal::CoroutineManager;
using GameData::Analytics;

// Both texts are kept as views, so the caller must pass strings that outlive the loader, such as
// literals.
FullscreenAdLoader::FullscreenAdLoader(AdType adType, std::string_view logTag, std::string_view requestNote)
    : adType(adType), logTag(logTag), requestNote(requestNote) {}

FullscreenAdLoader::~FullscreenAdLoader() {
  // A waiting retry holds `this` and must not fire after the loader is gone.
  _retryRoutine.Stop();
}

float FullscreenAdLoader::GetRetryIntervalInternal() const {
  // `requestCount` already includes the failure just reported: the first waits 2^1 + 5 = 7
  // seconds, the third 13, and from the seventh on 133.
  return std::pow(2.0f, static_cast<float>(std::min(requestCount, 7))) + 5;
}

void FullscreenAdLoader::CreateFlow() {
  // The setters run while the flow is still being made, so `_flowController` is not assigned yet
  // when the first ceiling and floor arrive.
  _flowController = std::make_unique<FlowController>(
      adType, [this](double ceiling) { SetCeilingInternal(ceiling); },
      [this](double floor) { SetFloorInternal(floor); });
}

void FullscreenAdLoader::CallOnInitializedOnceStarted() {
  if (InitializedInternal()) {
    OnInitialized();
  } else {
    SetInitializationEventInternal([this] { OnInitialized(); });
  }
}

void FullscreenAdLoader::StartLoading() {
  // A request left over from before a deactivation still has its load events set, so they are not
  // set a second time.
  if (!_activeRequest) SetRequestEventsInternal();
  if (!std::exchange(_eventsSet, true)) SetEventsInternal();
  Core::ConnectionListener::AddPersistentListener(Bind<&FullscreenAdLoader::Toggle>(this));
  if (Core::ConnectionListener::Reachable()) Request();
}

void FullscreenAdLoader::StopLoading() {
  _retryRoutine.Stop();
  // With a request under way the load events stay until its answer, which then unsets them.
  if (!_activeRequest) UnsetRequestEventsInternal();
  if (!_isShowing && std::exchange(_eventsSet, false)) UnsetEventsInternal();
  Core::ConnectionListener::RemovePersistentListener(Bind<&FullscreenAdLoader::Toggle>(this));
}

void FullscreenAdLoader::Toggle(bool connected) {
  if (connected) Request();
}

void FullscreenAdLoader::BeginShow() {
  _isShowing = true;
  AppPauseTracker::NotifyPause(adType == AdType::Rewarded ? PauseReason::RewardedVideo : PauseReason::Interstitial);
}

void FullscreenAdLoader::EndShow() {
  _isShowing = false;
  AppPauseTracker::NotifyResume(adType == AdType::Rewarded ? PauseReason::RewardedVideo : PauseReason::Interstitial);
  if (!_isActivated && std::exchange(_eventsSet, false)) UnsetEventsInternal();
}

void FullscreenAdLoader::Request() {
  if (_activeRequest) return;
  // Raised before the SDK call, so that an answer given inside that call leaves the flag lowered.
  _activeRequest = true;
  RequestInternal();
  Analytics::LogAdRequestEvent(adType, _flowController ? _flowController->GetCeilingReferenceECPM() : 0);
  LogNote(requestNote);
}

void FullscreenAdLoader::RegisterFill(const std::string& adID, const std::string& networkName, double revenue,
                                      int64_t latencyMillis, const std::string& message) {
  _activeRequest = false;
  _loadedAdRevenue = revenue;
  ++_fillCount;
  requestCount = 0;
  if (_flowController) _flowController->OnAdLoaded(adID, networkName, revenue);
  if (!_isActivated) UnsetRequestEventsInternal();
  Analytics::LogAdLoadedEvent(adType, networkName, revenue, static_cast<double>(latencyMillis));
  AdCallbacks::ListenerLists& lists = AdCallbacks::Lists();
  const auto asFloat = static_cast<float>(revenue);
  (adType == AdType::Rewarded ? lists.OnRewardedAdLoaded : lists.OnInterstitialAdLoaded).Raise(asFloat);
  // Raised for both formats, in addition to the format's own list.
  lists.OnRewardedInterstitialAdLoaded.Raise(asFloat);
  LogNote("Loaded: " + message);
}

void FullscreenAdLoader::RegisterFailedLoad(const std::string& message) {
  _activeRequest = false;
  ++requestCount;
  if (_flowController) _flowController->OnAdFailedToLoad(requestCount);
  if (_isActivated) {
    // A request made meanwhile, for example on reconnection, may fail while an older retry still
    // waits; stopping that one keeps a single retry pending.
    _retryRoutine.Stop();
    _retryRoutine = CoroutineManager::InvokeAfterSecondsRealtime(
        [this] {
          if (_isActivated) Request();
        },
        GetRetryIntervalInternal());
  } else {
    UnsetRequestEventsInternal();
  }
  LogNote("Failed to load: " + message);
}

bool FullscreenAdLoader::RetryFailedShow(const std::string& adID) {
  if (_flowController) _flowController->OnAdShown(adID);
  Request();
  if (!_retriedAfterFailedToPlay && IsReadyInternal()) {
    // Set before the show, so that a failure reported from inside `ShowInternal` gets false
    // instead of starting yet another ad.
    _retriedAfterFailedToPlay = true;
    ShowInternal();
    return true;
  }
  _retriedAfterFailedToPlay = false;
  return false;
}

void FullscreenAdLoader::RegisterShown(const std::string& adID, const std::string& message) {
  if (_flowController) _flowController->OnAdShown(adID);
  Admin::SuperUser::AdStats& stats =
      adType == AdType::Rewarded ? *Admin::SuperUser::RewardedStats : *Admin::SuperUser::InterStats;
  ++stats.ImpressionCount;
  LogNote("Shown: " + message);
}

void FullscreenAdLoader::RegisterImpression(float ecpm, const std::string& screenName) {
  Analytics::LogFullscreenAdImpressionEvent(adType, ecpm, screenName);
  GameData::RevenueTracker::AddAdRevenue(ecpm, adType);
}

void FullscreenAdLoader::RegisterClick(const std::string& networkName, const std::string& placementName,
                                       const std::string& creativeId, double revenue) {
  LogNote("Clicked on ad");
  Analytics::LogFullscreenAdClickEvent(adType, networkName, placementName, creativeId, revenue);
}

void FullscreenAdLoader::LogNote(std::string_view message) const {
  Log::InfoSilent(logTag, message);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

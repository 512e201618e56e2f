/*
 * Runs a rewarded ad from request to answer. `Show` either refuses, or stores the callback and
 * screen name and calls the mediation's `ShowInternal`; the SDK's events then come in through the
 * `OnRewardedVideo...` methods. The reward and close events each set a flag, and the one that
 * comes second pays through `GiveReward`, while a close alone starts a timer that ends in
 * `ReportAbort`. The answer takes the callback out through `CurrentCallback`, so later events find
 * none to call.
 */
#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"

#include <utility>

#include "engine/base/statics.h"
#include "engine/scene/time.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/data/analytics/analytics.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/flow/flow_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Core::AppPauseTracker;
using Core::Log;
using Core::PauseReason;
using Core::Internal::CoroutineManager;
using GameData::Analytics;

/// How long a closed ad may still pay its reward.
constexpr float kRewardGraceSeconds = 1;

// Shared by all controllers and kept after a show ends, because abort, failure and impression
// reports read it later.
Slot<std::string> screenName;

void Note(std::string_view message) {
  Log::InfoSilent(Tag::RWD, message);
}

void Attempt(const std::string& screen, RewardedAttemptResult result) {
  Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen, result);
}

}  // namespace

std::string BaseRewardedController::ScreenName() {
  return *screenName;
}

BaseRewardedController::BaseRewardedController()
    : FullscreenAdLoader(AdType::Rewarded, Tag::RWD, "Request for rewarded video is invoked") {}
BaseRewardedController::~BaseRewardedController() {
  // The timer's lambda holds `this`, so it must not outlive the controller.
  _abortRoutine.Stop();
}

void BaseRewardedController::Initialize() {
  CallOnInitializedOnceStarted();
}

// The flow sets the first ceiling and floor as it is made, which needs the SDK ready.
void BaseRewardedController::OnInitialized() {
  CreateFlow();
  Activate();
}

void BaseRewardedController::Activate() {
  if (_isActivated) return;
  _isActivated = true;
  StartLoading();
}

void BaseRewardedController::Deactivate() {
  if (!_isActivated) return;
  _isActivated = false;
  StopLoading();
}

void BaseRewardedController::Show(const std::string& name, Listener<RewardedAttemptResult> callback) {
  Log::Info(Tag::RWD, "Invoked show at screen: " + name);
  if (!_isActivated) {
    Note("Component is not ready");
    Attempt(name, RewardedAttemptResult::NotReady);
    SafeInvoke(callback, RewardedAttemptResult::NotReady);
    return;
  }
  if (!Core::ConnectionListener::Reachable()) {
    // The code tells whether the missing connection cost a loaded ad: with one ready it is
    // `NoConnectionWithFill`.
    const RewardedAttemptResult code =
        IsReadyInternal() ? RewardedAttemptResult::NoConnectionWithFill : RewardedAttemptResult::NoConnection;
    Attempt(name, code);
    SafeInvoke(callback, code);
    Note("No internet connection");
    return;
  }
  // The last ad closed without its reward moments ago: its caller hears so now, before a new show takes its place.
  if (_abortRoutine.IsRunning()) ReportAbort();
  if (IsReadyInternal()) {
    // A reward that came only after its ad's abort was reported is kept: it pays at this ad's close. One that came
    // again after its ad was paid is a repeat, and pays nothing.
    if (!std::exchange(_lastShowAborted, false)) _receivedReward = false;
    // Until this ad closes, a reward only sets its flag; the payment waits for the close event.
    _completedClosing = false;
    _currentCallback = std::move(callback);
    *screenName = name;
    Attempt(name, RewardedAttemptResult::Success);
    Ads::SetLastShownFullscreenAdType(AdType::Rewarded);
    _lastImpressionTime = static_cast<float>(Time::RealSinceStartup());
    BeginShow();
    Note("Will be shown: no info");
    // The callback, name and flags are in place before this call, so an event raised from inside
    // it already finds this show's state.
    ShowInternal();
    Note("Trying to show");
    return;
  }
  Note("Ad is not ready. Trying to send request");
  // `NoFillFirstRequest` is the answer while `_fillCount` is still 0; after a fill, having no ad
  // is `NoFill`.
  const RewardedAttemptResult code =
      _fillCount > 0 ? RewardedAttemptResult::NoFill : RewardedAttemptResult::NoFillFirstRequest;
  Attempt(name, code);
  SafeInvoke(callback, code);
  Request();
}

bool BaseRewardedController::IsReady() const {
  return _isActivated && Core::ConnectionListener::Reachable() && IsReadyInternal();
}

double BaseRewardedController::LoadedAdEcpm() const {
  // Revenue is per impression and eCPM per thousand: 0.012 gives 12. An ad that cannot be shown
  // now counts as 0.
  return IsReady() ? _loadedAdRevenue * 1000 : 0;
}

float BaseRewardedController::TimeSinceLastImpression() const {
  // Counted from the start of the last show. The field starts at -1000, so 5 seconds after startup
  // with no show yet this gives 1005.
  return static_cast<float>(Time::RealSinceStartup()) - _lastImpressionTime;
}

Listener<RewardedAttemptResult> BaseRewardedController::CurrentCallback() {
  return std::exchange(_currentCallback, {});
}

void BaseRewardedController::OnRewardedVideoReceivedReward() {
  _receivedReward = true;
  Note("Earned reward");
  // True between a close and its answer. Before the close the reward flag waits for it, and after
  // an abort report it waits for the next show's close.
  if (_completedClosing) GiveReward();
}

void BaseRewardedController::OnRewardedVideoClosed(const std::string& message) {
  _completedClosing = true;
  EndShow();
  AdCallbacks::Lists().OnRewardedAdDismissed.Raise();
  Note("Closed: " + message);
  if (_receivedReward) {
    GiveReward();
  } else {
    _abortRoutine.Stop();
    // The reward may come after the close, so the abort waits one second; a reward within it stops
    // the timer through `GiveReward`.
    _abortRoutine = CoroutineManager::InvokeAfterSecondsRealtime([this] { ReportAbort(); }, kRewardGraceSeconds);
  }
  Request();
}

void BaseRewardedController::StopAbortReport() {
  _abortRoutine.Stop();
  _abortRoutine = {};
}

void BaseRewardedController::GiveReward() {
  StopAbortReport();
  SafeInvoke(CurrentCallback(), RewardedAttemptResult::Success);
  // Cleared so that a repeated reward event after the payment does not pay again: it finds
  // `_completedClosing` false and the callback gone.
  _completedClosing = false;
  _receivedReward = false;
  _lastShowAborted = false;
  Note("Received reward");
}

void BaseRewardedController::ReportAbort() {
  StopAbortReport();
  Attempt(*screenName, RewardedAttemptResult::Aborted);
  SafeInvoke(CurrentCallback(), RewardedAttemptResult::Aborted);
  _completedClosing = false;
  _receivedReward = false;
  // Lets the next `Show` keep a reward that arrives from now on, which it would otherwise clear.
  _lastShowAborted = true;
  Note("Aborted");
}

void BaseRewardedController::OnRewardedVideoLoaded(const std::string& adID, const std::string& networkName,
                                                   double revenue, int64_t latencyMillis, const std::string& message) {
  RegisterFill(adID, networkName, revenue, latencyMillis, message);
}

void BaseRewardedController::OnRewardedVideoFailedToLoad(const std::string& message) {
  RegisterFailedLoad(message);
}

void BaseRewardedController::OnRewardedVideoFailedToPlay(const std::string& adID, const std::string& message) {
  // When the retry takes over, the show goes on: the callback stays stored and nothing is reported
  // yet.
  if (RetryFailedShow(adID)) return;
  Attempt(*screenName, RewardedAttemptResult::FailedToPlay);
  EndShow();
  SafeInvoke(CurrentCallback(), RewardedAttemptResult::FailedToPlay);
  Note("Failed to play: " + message);
}

void BaseRewardedController::OnRewardedVideoShown(const std::string& adID, const std::string& /*networkName*/,
                                                  const std::string& message) {
  RegisterShown(adID, message);
}

void BaseRewardedController::OnRewardedVideoImpressionTracked(float ecpm) {
  RegisterImpression(ecpm, *screenName);
}

void BaseRewardedController::OnRewardedVideoClicked(const std::string& networkName, const std::string& placementName,
                                                    const std::string& creativeId, double revenue) {
  RegisterClick(networkName, placementName, creativeId, revenue);
}

void BaseRewardedController::OnRewardedVideoLeavingApplication() {
  Note("Left application during ad");
}

void BaseRewardedController::OnRewardedVideoExpired() {
  Note("Cached ad expired");
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

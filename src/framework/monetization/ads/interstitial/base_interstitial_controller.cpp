/*
 * Decides whether an interstitial may be shown, starts it and tells the caller how it ended.
 * `Show` applies the rules of `CanShow`: a refusal is answered at once, while a started show parks
 * its callback in `_currentCallback` until the dismissal or the failed play takes it out. The
 * rules come from the remote config, and loading and the pause are left to the loader base class.
 * A return to the game passes the extra rules of `ShowBackgroundInterstitial` and then takes the
 * same `Show`. Until `Activate` has run, attempts are refused.
 */
#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/flow/flow_controller.h"
#include "framework/monetization/penalty/penalty_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Admin::SuperUser;
using Core::AppPauseTracker;
using Core::Log;
using Core::PauseReason;
using Core::UserData;
using GameData::Analytics;
using GameData::RemoteConfigManager;
using Tools::PenaltyManager;

/// A return this soon after an ad or another internal pause ended is that pause's own end, not the player's.
constexpr float kInternalResumeGrace = 3;
/// A return counts once the time away exceeds this share of the required time.
constexpr float kRequiredAwayShare = 0.75f;

// Written by a show that passes the rules and read by the later impression and failed-play
// reports, whose events carry no screen name. A refused attempt leaves it unchanged.
Slot<std::string> screenName;

void Note(std::string_view message) {
  Log::InfoSilent(Tag::INT, message);
}

float RealNow() {
  return static_cast<float>(Time::RealSinceStartup());
}

/// The level term of a rule that changes every `period` levels; none without a period.
int LevelSteps(int progress, int period) {
  // Whole steps only: with a period of 10, progress 9 gives 0 and progress 25 gives 2.
  return period == 0 ? 0 : progress / period;
}

}  // namespace

std::string BaseInterstitialController::ScreenName() {
  return *screenName;
}

BaseInterstitialController::BaseInterstitialController()
    : FullscreenAdLoader(AdType::Inter, Tag::INT, "Request is invoked") {}
BaseInterstitialController::~BaseInterstitialController() = default;

void BaseInterstitialController::Initialize() {
  // The rules are read before the start, because `OnInitialized` may run inside the last call and
  // activate the controller at once.
  ParseRemoteValues();
  RemoteConfigManager::AddFetchListener(Listener<>(Bind<&BaseInterstitialController::ParseRemoteValues>(this)));
  CallOnInitializedOnceStarted();
}

// Runs at initialization and again after a fetch. Both records are replaced whole, so the next
// check already uses the new rules.
void BaseInterstitialController::ParseRemoteValues() {
  _bgInterConfig = RemoteConfigManager::GetJsonClass(GameData::RC::OSK_background_interstitial, BGInterConfig());
  _interConfig = RemoteConfigManager::GetJsonClass(GameData::RC::OSK_interstitial_interval, InterConfig());
}

// The flow sets the first ceiling and floor as it is made, which needs the SDK ready.
void BaseInterstitialController::OnInitialized() {
  // The flow comes before the activation, whose first request reports the flow's ceiling to
  // analytics.
  CreateFlow();
  Activate();
}

void BaseInterstitialController::Activate() {
  if (_isActivated) return;
  // Raised before `StartLoading`: a fill answered inside it would otherwise count as one for a
  // deactivated component and unset the load events.
  _isActivated = true;
  AppPauseTracker::AddPersistentPauseStateChangedListener(Bind<&BaseInterstitialController::OnPauseStateChanged>(this));
  StartLoading();
}

void BaseInterstitialController::Deactivate() {
  if (!_isActivated) return;
  _isActivated = false;
  AppPauseTracker::RemovePersistentPauseStateChangedListener(
      Bind<&BaseInterstitialController::OnPauseStateChanged>(this));
  StopLoading();
}

// Seconds that must pass between two shows. A modifier of 0 or more replaces the configured
// interval, so 0 means no wait. Otherwise, with a default of 60, a change of -5 every 10 levels
// and a minimum of 30, progress 25 gives 60 - 10 = 50, and progress 80 gives 20, raised to 30.
float BaseInterstitialController::Cooldown(const AdConditionModifier& modifier, int progress) const {
  if (modifier.Cooldown >= 0) return static_cast<float>(modifier.Cooldown);
  const int interval = _interConfig.defaultInterval +
                       _interConfig.intervalChange * LevelSteps(progress, _interConfig.intervalChangeLevelPeriod);
  return static_cast<float>(std::max(_interConfig.minimumInterval, interval));
}

// The first rule that fails gives the code, so the order decides what the caller, the analytics
// and the counters see. Nothing is changed here, so it may be called without attempting a show.
AdAttemptResult BaseInterstitialController::CanShow(const AdConditionModifier& modifier) const {
  const int progress = UserData::GetProgress();
  if (!modifier.IgnoreNoAds && UserData::HasNoAds()) return AdAttemptResult::NoAds;
  if (!_isActivated) return AdAttemptResult::NotReady;
  // 0 is a real minimum that admits everyone; a negative value falls back to the general one.
  const int minimumLevel = modifier.MinimumLevel >= 0 ? modifier.MinimumLevel : Ads::InterstitialMinimumLevel();
  if (progress < minimumLevel) return AdAttemptResult::LowLevel;
  // The last impression time starts at -1000, so a cooldown of up to 1000 seconds does not hold
  // back the first show.
  if (RealNow() - _lastImpressionTime < Cooldown(modifier, progress)) return AdAttemptResult::Cooldown;
  // With an interval of 2 and the last show at level 5, level 6 is refused and level 7 passes. The
  // stored level starts at 0, so the first levels are held back in the same way.
  if (progress - _lastImpressionLevel < _interConfig.levelInterval) return AdAttemptResult::LevelCooldown;
  if (!Core::ConnectionListener::Reachable()) {
    return IsReadyInternal() ? AdAttemptResult::NoConnectionWithFill : AdAttemptResult::NoConnection;
  }
  // The two codes tell whether this controller has ever had a fill.
  if (!IsReadyInternal()) return _fillCount > 0 ? AdAttemptResult::NoFill : AdAttemptResult::NoFillFirstRequest;
  // The revenue is that of one impression, so 0.004 is an eCPM of 4 and fails a minimum of 5. A
  // minimum of 0 turns the rule off.
  if (modifier.MinimumEcpm > 0 && _loadedAdRevenue * 1000 < modifier.MinimumEcpm) return AdAttemptResult::LowEcpm;
  return AdAttemptResult::Success;
}

// The attempt is logged with its result before anything else happens, so a show that later fails
// to play leaves two events: `Success` here and `FailedToPlay` from the failure.
void BaseInterstitialController::Show(const std::string& name, Listener<AdAttemptResult> callback,
                                      const AdConditionModifier& modifier) {
  Log::Info(Tag::INT, "Invoked show at screen: " + name);
  const AdAttemptResult result = CanShow(modifier);
  Analytics::LogInterAdAttemptEvent(AdType::Inter, name, result);
  SuperUser::DetailedAdStats& stats = *SuperUser::InterStats;
  switch (result) {
    case AdAttemptResult::Success: {
      // A show that was still waiting for its end will not hear it now: it gets the game back at once.
      if (Listener<AdAttemptResult> displaced = CurrentCallback()) SafeInvoke(displaced, AdAttemptResult::FailedToPlay);
      _currentCallback = std::move(callback);
      *screenName = name;
      Ads::SetLastShownFullscreenAdType(AdType::Inter);
      // The marks are set when the show starts, not when the ad appears, so an ad that fails to
      // play still uses up the cooldown. Without `ResetCooldown` both the time and the level stay
      // as they were.
      if (modifier.ResetCooldown) {
        _lastImpressionTime = RealNow();
        _lastImpressionLevel = UserData::GetProgress();
      }
      // The callback, the screen name and the pause must be in place before `ShowInternal`,
      // because a failure reported from inside it ends the pause and answers the callback.
      BeginShow();
      Note("Will be shown: no info");
      ShowInternal();
      PenaltyManager::RegisterInterstitialWatched();
      Note("Trying to show");
      return;
    }
    case AdAttemptResult::NoFill:
    case AdAttemptResult::NoFillFirstRequest:
      Note("Ad is not ready");
      ++stats.NoFillCount;
      // A missing fill counts as watched for the penalty, whereas a missing connection counts as
      // missed.
      PenaltyManager::RegisterInterstitialWatched();
      // Asks now instead of waiting for a pending retry; it does nothing when a request is already
      // under way.
      Request();
      break;
    case AdAttemptResult::NoConnectionWithFill:
      Note("Ad is ready but no internet connection");
      ++stats.NoConnectionCount;
      PenaltyManager::RegisterInterstitialMissed();
      break;
    case AdAttemptResult::NoConnection:
      Note("No internet connection");
      ++stats.NoConnectionCount;
      PenaltyManager::RegisterInterstitialMissed();
      break;
    case AdAttemptResult::NotReady:
      Note("Component is not ready");
      break;
    case AdAttemptResult::LowEcpm:
      Note("Ecpm is lower than expected");
      ++stats.LowEcpmCount;
      break;
    case AdAttemptResult::Cooldown:
      Note("Cooldown is not passed yet");
      ++stats.CooldownCount;
      break;
    case AdAttemptResult::NoAds:
      Note("User has no ads");
      break;
    case AdAttemptResult::LowLevel:
      Note("User level is lower than expected");
      ++stats.LowLevelCount;
      break;
    default:
      break;
  }
  // Only refusals get here. The callback of a show still in progress stays in `_currentCallback`
  // untouched.
  CallIfSet(callback, result);
}

// Tells only that an ad could play now; cooldown, level and no-ads rules may still make `CanShow`
// refuse.
bool BaseInterstitialController::IsReady() const {
  return _isActivated && Core::ConnectionListener::Reachable() && IsReadyInternal();
}

double BaseInterstitialController::LoadedAdEcpm() const {
  return IsReady() ? _loadedAdRevenue * 1000 : 0;
}

// Counted from the start of the last show that reset the cooldown; before the first one it is the
// running time plus 1000 seconds.
float BaseInterstitialController::TimeSinceLastImpression() const {
  return RealNow() - _lastImpressionTime;
}

// The slot is already empty while the callback runs, so a show started from inside it can store
// its own callback without displacing the one being answered.
Listener<AdAttemptResult> BaseInterstitialController::CurrentCallback() {
  return std::exchange(_currentCallback, {});
}

void BaseInterstitialController::OnInterstitialLoaded(const std::string& adID, const std::string& networkName,
                                                      double revenue, int64_t latencyMillis,
                                                      const std::string& message) {
  RegisterFill(adID, networkName, revenue, latencyMillis, message);
}

void BaseInterstitialController::OnInterstitialFailedToLoad(const std::string& message) {
  RegisterFailedLoad(message);
}

void BaseInterstitialController::OnInterstitialShown(const std::string& adID, const std::string& message) {
  RegisterShown(adID, message);
}

void BaseInterstitialController::OnInterstitialImpressionTracked(float ecpm) {
  RegisterImpression(ecpm, *screenName);
}

void BaseInterstitialController::OnInterstitialClicked(const std::string& networkName, const std::string& placementName,
                                                       const std::string& creativeId, double revenue) {
  RegisterClick(networkName, placementName, creativeId, revenue);
}

void BaseInterstitialController::OnInterstitialFailedToPlay(const std::string& adID, const std::string& message) {
  // When another ad was asked to play, the pause and the waiting callback carry over to it, so
  // nothing is ended or answered yet.
  if (RetryFailedShow(adID)) return;
  Analytics::LogInterAdAttemptEvent(AdType::Inter, *screenName, AdAttemptResult::FailedToPlay);
  EndShow();
  SafeInvoke(CurrentCallback(), AdAttemptResult::FailedToPlay);
  Note("Failed to play: " + message);
}

void BaseInterstitialController::OnInterstitialDismissed(const std::string& message) {
  // Must precede the callback: if the callback starts another show, a later `EndShow` would end
  // that show's pause and clear its `_isShowing`.
  EndShow();
  SafeInvoke(CurrentCallback(), AdAttemptResult::Success);
  AdCallbacks::Lists().OnInterstitialAdDismissed.Raise();
  Note("Closed: " + message);
  Request();
}

void BaseInterstitialController::OnInterstitialExpired() {
  Note("Cached ad expired");
}

void BaseInterstitialController::OnPauseStateChanged(bool paused) {
  if (!paused) ShowBackgroundInterstitial();
}

void BaseInterstitialController::ShowBackgroundInterstitial() {
  if (AppPauseTracker::TimeSinceLastInternalResume() < kInternalResumeGrace) return;
  const BGInterConfig& config = _bgInterConfig;
  // Without a list no scene is restricted. This refusal is logged here because `Show`, which logs
  // the others, is not reached.
  if (config.restrictedScenes &&
      std::ranges::find(*config.restrictedScenes, Scenes::Active().name) != config.restrictedScenes->end()) {
    Analytics::LogInterAdAttemptEvent(AdType::Inter, "background", AdAttemptResult::SceneRestriction);
    return;
  }
  const int progress = UserData::GetProgress();
  // With 60 seconds required and a change of -10 every 5 levels, progress 12 gives 60 - 20 = 40.
  int required =
      config.requiredTime + config.requiredTimeChange * LevelSteps(progress, config.requiredTimeChangeLevelPeriod);
  // A falling requirement is bounded from below, a rising or constant one from above. In the
  // example above, progress 30 gives 0, which a minimum of 20 raises to 20.
  required = config.requiredTimeChange < 0 ? std::max(required, config.minimumRequiredTime)
                                           : std::min(required, config.maximumRequiredTime);
  // Nothing required lets every return through, even one that lasted no time at all.
  if (required < 0) return;
  // For 40 required seconds the time away must exceed 30; exactly 30 is not enough. The check for
  // 0 also keeps the division valid.
  if (required > 0) {
    const float ratio = Core::SessionTracker::LastBackgroundLength() / static_cast<float>(required);
    if (ratio <= kRequiredAwayShare) return;
  }
  // The required time also replaces the usual cooldown, here in full: with 40 required, 35 seconds
  // away are enough, but the last show must lie at least 40 seconds back. The level interval still
  // applies, and nobody waits for the result.
  Show("background", {}, AdConditionModifier{.MinimumLevel = config.minimumLevel, .Cooldown = required});
}

void BaseInterstitialController::DelayedClose() {
  const int progress = UserData::GetProgress();
  const CloseButtonParams& params = _closeButtonParams;
  // A negative delay turns the closing off, 0 is a valid delay, and both level bounds are
  // inclusive.
  if (params.closeInSeconds >= 0 && progress >= params.closeMinLevel && progress <= params.closeMaxLevel) {
    DelayedCloseInternal(params.closeInSeconds);
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

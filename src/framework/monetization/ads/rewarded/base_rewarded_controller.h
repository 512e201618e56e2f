#pragma once

#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "framework/monetization/ads/ad_interfaces.h"
#include "framework/monetization/ads/fullscreen_ad_loader.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The part of a mediation's rewarded ad that needs no SDK. It joins the SDK's separate reward and close events into
/// one answer: `Success` once both have come, in either order, and `Aborted` when the ad closed and no reward came
/// within a second. Its loads are kept as `FullscreenAdLoader` keeps them, and reported to `AdCallbacks`. Nothing
/// rations it: readiness and the connection are its only rules.
///
/// The mediation derives from it and fills the slots that end in `Internal`. Main thread.
class BaseRewardedController : public IRewardedController, public FullscreenAdLoader {
 public:
  /// The screen of the last show that started.
  static std::string ScreenName();

  BaseRewardedController();
  ~BaseRewardedController() override;

  /// Once, when the ad manager has made it.
  virtual void Initialize();

  void Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) override;
  bool IsReady() const override;
  float TimeSinceLastImpression() const override;

  void Activate() override;
  void Deactivate() override;
  double LoadedAdEcpm() const override;

 protected:
  void OnInitialized() override;

  // The mediation's events.
  void OnRewardedVideoLoaded(const std::string& adID, const std::string& networkName, double revenue,
                             int64_t latencyMillis, const std::string& message);
  void OnRewardedVideoFailedToLoad(const std::string& message);
  void OnRewardedVideoFailedToPlay(const std::string& adID, const std::string& message);
  void OnRewardedVideoShown(const std::string& adID, const std::string& networkName, const std::string& message);
  void OnRewardedVideoImpressionTracked(float ecpm);
  void OnRewardedVideoClicked(const std::string& networkName, const std::string& placementName,
                              const std::string& creativeId, double revenue);
  void OnRewardedVideoReceivedReward();
  void OnRewardedVideoClosed(const std::string& message);
  void OnRewardedVideoLeavingApplication();
  void OnRewardedVideoExpired();

  /// Hands out the waiting callback and forgets it, so that it is answered once.
  Listener<RewardedAttemptResult> CurrentCallback();

 private:
  void GiveReward();
  void ReportAbort();
  void StopAbortReport();

  bool _completedClosing = false;
  bool _receivedReward = false;
  /// The last show ended in an abort report: a reward that comes after it is still owed to the player.
  bool _lastShowAborted = false;
  float _lastImpressionTime = -1000;
  RoutineHandle _abortRoutine;
  Listener<RewardedAttemptResult> _currentCallback;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

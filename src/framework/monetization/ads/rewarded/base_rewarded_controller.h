#pragma once

#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

class FlowController;

/// The part of a mediation's rewarded ad that needs no SDK. It joins the SDK's separate reward and close events into
/// one answer: `Success` once both have come, in either order, and `Aborted` when the ad closed and no reward came
/// within a second. It keeps one ad requested, retried with a growing delay, and reports loads to the eCPM flow and to
/// `AdCallbacks`. Nothing rations it: readiness and the connection are its only rules.
///
/// The mediation derives from it and fills the slots that end in `Internal`. Main thread.
class BaseRewardedController : public IRewardedController {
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
  virtual bool InitializedInternal() const = 0;
  virtual void SetInitializationEventInternal(Callback onInitialized) = 0;
  virtual void OnInitialized();
  virtual void SetRequestEventsInternal() = 0;
  virtual void SetEventsInternal() = 0;
  virtual void UnsetRequestEventsInternal() = 0;
  virtual void UnsetEventsInternal() = 0;
  virtual void RequestInternal() = 0;
  virtual bool IsReadyInternal() const = 0;
  virtual void ShowInternal() = 0;
  virtual void SetCeilingInternal(double ceiling) = 0;
  virtual void SetFloorInternal(double floor) = 0;
  /// Seconds until a failed load is tried again.
  virtual float GetRetryIntervalInternal() const;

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

  void Request();
  void Toggle(bool connected);
  /// Hands out the waiting callback and forgets it, so that it is answered once.
  Listener<RewardedAttemptResult> CurrentCallback();

  FlowController* Flow() const { return _flowController.get(); }
  int RequestCount() const { return requestCount; }

 private:
  void GiveReward();
  void ReportAbort();
  void StopAbortReport();
  void EndShow();

  std::unique_ptr<FlowController> _flowController;
  bool _isActivated = false;
  bool _activeRequest = false;
  bool _completedClosing = false;
  bool _receivedReward = false;
  bool _retriedAfterFailedToPlay = false;
  /// From a started show until its ad closes or fails to play.
  bool _isShowing = false;
  /// Whether the display events are routed here.
  bool _eventsSet = false;
  int _fillCount = 0;
  int requestCount = 0;
  float _lastImpressionTime = -1000;
  double _loadedAdRevenue = 0;
  RoutineHandle _abortRoutine;
  RoutineHandle _retryRoutine;
  Listener<RewardedAttemptResult> _currentCallback;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

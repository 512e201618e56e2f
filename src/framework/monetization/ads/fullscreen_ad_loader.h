#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/listener.h"
#include "engine/routine/routine.h"
#include "framework/monetization/ad_types.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

class FlowController;

/// What the interstitial and the rewarded controllers share beneath their show rules: the start once the SDK has
/// started, one ad kept requested while active and online, a failed load tried again after a growing delay while the
/// component is active, a failed show tried once more on another ready ad, the format's pause from a show to its end,
/// and each load, impression and click reported to the eCPM flow and to analytics.
///
/// The mediation fills the slots that end in `Internal`. Main thread.
class FullscreenAdLoader {
 public:
  FullscreenAdLoader(const FullscreenAdLoader&) = delete;
  FullscreenAdLoader& operator=(const FullscreenAdLoader&) = delete;

 protected:
  /// `requestNote` is the log line of each request.
  FullscreenAdLoader(AdType adType, std::string_view logTag, std::string_view requestNote);
  virtual ~FullscreenAdLoader();

  virtual void RequestInternal() = 0;
  virtual void UnsetRequestEventsInternal() = 0;
  virtual bool IsReadyInternal() const = 0;
  virtual void ShowInternal() = 0;
  virtual void SetCeilingInternal(double ceiling) = 0;
  virtual void SetFloorInternal(double floor) = 0;
  /// Seconds until a failed load is tried again.
  virtual float GetRetryIntervalInternal() const;
  virtual bool InitializedInternal() const = 0;
  virtual void SetInitializationEventInternal(Callback onInitialized) = 0;
  virtual void SetRequestEventsInternal() = 0;
  virtual void SetEventsInternal() = 0;
  virtual void UnsetEventsInternal() = 0;

  /// Once the SDK has started: at once when it has.
  virtual void OnInitialized() = 0;
  void CallOnInitializedOnceStarted();

  /// The flow sets the first ceiling and floor as it is made, which needs the SDK ready.
  void CreateFlow();
  void Request();
  /// Routes the SDK's loads and displays here, and asks for an ad now and whenever the connection comes back.
  void StartLoading();
  /// Stops the retries and the requests on reconnection. A show in progress keeps its display events, so that its end
  /// still clears the pause and answers the caller.
  void StopLoading();
  /// A show has started: the format's pause holds until `EndShow`.
  void BeginShow();
  /// The show has ended: the display events go when the component was deactivated meanwhile.
  void EndShow();

  /// Ends the request, starts the count of failures over and tells the flow, analytics and the format's and the
  /// chooser's load listeners; a component that was deactivated meanwhile stops listening for loads.
  void RegisterFill(const std::string& adID, const std::string& networkName, double revenue, int64_t latencyMillis,
                    const std::string& message);
  /// Tells the flow, and tries again after the retry interval while the component is active.
  void RegisterFailedLoad(const std::string& message);
  /// The ad has left the pool of loaded fills; the next one is requested. True when a second ready ad has been asked
  /// to play in its place, which happens once a show.
  bool RetryFailedShow(const std::string& adID);
  /// The ad is on screen: the flow hears of it, and the testers' count of the format's impressions goes up.
  void RegisterShown(const std::string& adID, const std::string& message);
  void RegisterImpression(float ecpm, const std::string& screenName);
  void RegisterClick(const std::string& networkName, const std::string& placementName, const std::string& creativeId,
                     double revenue);

  FlowController* Flow() const { return _flowController.get(); }
  int RequestCount() const { return requestCount; }

  std::unique_ptr<FlowController> _flowController;
  bool _isActivated = false;
  bool _activeRequest = false;
  int _fillCount = 0;
  int requestCount = 0;
  double _loadedAdRevenue = 0;
  /// From a started show until its ad closes or fails to play.
  bool _isShowing = false;
  RoutineHandle _retryRoutine;

 private:
  void LogNote(std::string_view message) const;
  void Toggle(bool connected);

  AdType adType;
  std::string_view logTag;
  std::string_view requestNote;
  bool _retriedAfterFailedToPlay = false;
  /// Whether the display events are routed here.
  bool _eventsSet = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

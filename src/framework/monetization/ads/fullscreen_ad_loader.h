#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "framework/monetization/ad_types.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

class FlowController;

/// What the interstitial and the rewarded controllers share beneath their show rules: one ad kept requested, a failed
/// load tried again after a growing delay while the component is active, a failed show tried once more on another
/// ready ad, and each load, impression and click reported to the eCPM flow and to analytics.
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

  /// The flow sets the first ceiling and floor as it is made, which needs the SDK ready.
  void CreateFlow();
  void Request();

  /// Ends the request, starts the count of failures over and tells the flow and analytics; a component that was
  /// deactivated meanwhile stops listening for loads.
  void RegisterFill(const std::string& adID, const std::string& networkName, double revenue, int64_t latencyMillis);
  /// Tells the flow, and tries again after the retry interval while the component is active.
  void RegisterFailedLoad(const std::string& message);
  /// The ad has left the pool of loaded fills; the next one is requested. True when a second ready ad has been asked
  /// to play in its place, which happens once a show.
  bool RetryFailedShow(const std::string& adID);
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
  RoutineHandle _retryRoutine;

 private:
  void LogNote(std::string_view message) const;

  AdType adType;
  std::string_view logTag;
  std::string_view requestNote;
  bool _retriedAfterFailedToPlay = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

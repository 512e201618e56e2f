#pragma once

#include <memory>
#include <string>

#include "engine/base/types/enum_table.h"
#include "engine/render/screen.h"
#include "engine/routine/routine.h"
#include "framework/monetization/ads/ad_interfaces.h"
#include "framework/monetization/ads/banner/bottom_area.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

class FlowController;

/// Why there may be no banner, as flags. The last four are masks: a banner may exist only while no bit of `Destroy` is
/// set, and show only while `Hide` is clear.
GLIMMET_ENUM(BannerBlocker, None = 0, Network = 1, Orientation = 2, Deactivate = 4, ManualDestroy = 8, ManualHide = 16,
             FullscreenAd = 32, NoSafeArea = 14, NoBannerArea = 16, Destroy = 15, Hide = 16);

/// The blocker set as its flag names, for the log.
std::string BannerBlockerText(BannerBlocker blockers);

/// The part of a mediation's banner that needs no SDK. It keeps one banner at the bottom of the screen whenever no
/// reason forbids it: adding a reason destroys or hides the banner, and removing the last brings it back. It keeps
/// the strip of the screen for the banner, reports loads to the eCPM flow and, while the flow drives loading itself,
/// refreshes the banner on a timer and retries failed loads with a growing delay.
///
/// The mediation derives from it and fills the slots that end in `Internal`. Main thread.
class BaseBannerController : public IBannerController {
 public:
  BaseBannerController();
  ~BaseBannerController() override;

  /// Once, when the ad manager has made it.
  virtual void Initialize();

  bool OnScreen() const override { return _isOnScreen; }
  void Create() override;
  void Destroy() override;
  void Show() override;
  void Hide() override;

  void Activate() override;
  void Deactivate() override;
  double LoadedAdEcpm() const override;

  bool IsHidden() const;
  bool IsDestroyed() const;
  /// The banner's nominal size: a leaderboard on tablets, else a phone banner.
  static BannerSize GetSize();
  BannerBlocker Blockers() const { return _blockerStatus; }

 protected:
  /// While true the SDK refreshes and retries by itself, and the controller schedules no load.
  virtual bool AutoRefresh() const;
  virtual bool InitializedInternal() const = 0;
  virtual void SetInitializationEventInternal(Callback onInitialized) = 0;
  virtual void OnInitialized();
  virtual void SetEventsInternal() = 0;
  virtual void UnsetEventsInternal() = 0;
  virtual void CreateInternal() = 0;
  /// Also when no banner exists.
  virtual void DestroyInternal() = 0;
  virtual void LoadInternal() = 0;
  virtual void ShowInternal() = 0;
  virtual void HideInternal() = 0;
  virtual void SetCeilingInternal(double ceiling) = 0;
  virtual void SetFloorInternal(double floor) = 0;
  /// True: the controller drives loading; false: the SDK refreshes and retries by itself.
  virtual void SetManualFlowInternal(bool enabled) = 0;
  /// Seconds until a failed load is tried again.
  virtual float GetRetryIntervalInternal() const;
  virtual void SetRefreshRateInternal(int seconds) = 0;

  // The mediation's events. `OnBannerShown` is the loaded event.
  void OnBannerShown(const std::string& adID, const std::string& networkName, double revenue,
                     const std::string& message);
  void OnBannerImpressionTracked(float ecpm, int64_t latencyMillis);
  void OnBannerFailedToLoad(const std::string& message);
  void OnBannerClicked(const std::string& networkName, const std::string& placementName, const std::string& creativeId,
                       double revenue);
  void OnBannerExpanded();
  void OnBannerCollapsed();
  void OnBannerExpired();
  void OnBannerClosed();
  void OnBannerLeavingApplication();

  FlowController* Flow() const { return _flowController.get(); }
  const BottomArea& GetBottomArea() const { return *_bottomArea; }
  int RequestCount() const { return requestCount; }

 private:
  void AddBlocker(BannerBlocker blocker);
  void RemoveBlocker(BannerBlocker blocker);
  bool Has(BannerBlocker mask) const;
  void SetRefreshRate();
  void OnConnectionChanged(bool connected);
  void OnOrientationChanged(ScreenOrientation orientation, Vec2 size);
  void SetBannerArea();
  void ExecuteCreate();
  void ExecuteDestroy();
  void ExecuteShow();
  void ExecuteHide();
  void Load(float delay, bool forced);
  void ExecuteLoad();

  std::unique_ptr<BottomArea> _bottomArea;
  std::unique_ptr<FlowController> _flowController;
  bool _isActivated = false;
  bool _isRequesting = false;
  bool _isLoaded = false;
  bool _isOnScreen = false;
  bool _preloadHide = false;
  int _refreshRate = 0;
  int requestCount = 0;
  float _preloadHideTimer = 0;
  float _loadedAdRevenue = 0;
  BannerBlocker _blockerStatus = static_cast<BannerBlocker>(20);
  RoutineHandle _loadRoutine;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

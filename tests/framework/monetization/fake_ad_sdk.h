/*
 * Stands in for an ad SDK so that tests can drive the real base controllers by hand. A controller
 * calls the protected Internal overrides, which record the request, limit or switch in the public
 * sdk member and do nothing further. The test then plays the SDK's side through calls such as
 * Load, Dismiss or FailToPlay, and these reach the controller's On... handlers while the matching
 * event flag is set. No answer comes by itself: a request stays open until the test answers it,
 * and a started show lasts until the test ends it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/monetization/ads/banner/base_banner_controller.h"
#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"
#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// What a mediation SDK would do for one format: the test plays its events, which reach the controller only while
/// the controller has them routed, as a real SDK's would.
struct FakeAdSdk {
  // True from the start, so most tests need no start-up step. For a late SDK, set it to false
  // before the controller asks, then call Initialize.
  bool initialized = true;
  Callback onInitialized;
  // Gates the answers to load requests for interstitial and rewarded ads, apart from `events`,
  // which gates what happens during a show. The banner uses `events` for both.
  bool requestEvents = false;
  bool events = false;
  bool loaded = false;
  int requests = 0;
  int shows = 0;
  std::vector<std::string> calls;
  // Both limits start at -1, so a floor of 0 set by the controller can be told from one that was
  // never set.
  double ceiling = -1;
  double floor = -1;

  void Initialize() {
    initialized = true;
    // The callback is taken out before it runs, so a second Initialize does not repeat it, and one
    // registered during the run is kept for later.
    if (onInitialized) std::exchange(onInitialized, {})();
  }
};

class ScriptedInterstitial : public BaseInterstitialController {
 public:
  FakeAdSdk sdk;

  // Revenue is for one impression, while the rules compare eCPM, a thousand times as much: the
  // default 0.01 counts as 10.
  void Load(double revenue = 0.01, const std::string& id = "ad") {
    sdk.loaded = true;
    // The ad becomes ready before the event goes out, so a handler that asks finds it. It is ready
    // even when nobody listens.
    if (sdk.requestEvents) OnInterstitialLoaded(id, "TestNetwork", revenue, 250, id);
  }
  // Leaves `loaded` alone: an ad that loaded earlier can still be shown.
  void FailToLoad() {
    if (sdk.requestEvents) OnInterstitialFailedToLoad("No Fill");
  }
  void Display() {
    if (sdk.events) OnInterstitialShown("ad", "shown");
  }
  void Dismiss() {
    if (sdk.events) OnInterstitialDismissed("hidden");
  }
  void FailToPlay() {
    if (sdk.events) OnInterstitialFailedToPlay("ad", "display failed");
  }
  using BaseInterstitialController::Flow;
  using BaseInterstitialController::RequestCount;

 protected:
  bool InitializedInternal() const override { return sdk.initialized; }
  void SetInitializationEventInternal(Callback onInitialized) override { sdk.onInitialized = std::move(onInitialized); }
  void SetRequestEventsInternal() override { sdk.requestEvents = true; }
  void SetEventsInternal() override { sdk.events = true; }
  void UnsetRequestEventsInternal() override { sdk.requestEvents = false; }
  void UnsetEventsInternal() override { sdk.events = false; }
  void RequestInternal() override { ++sdk.requests; }
  bool IsReadyInternal() const override { return sdk.loaded; }
  // Uses up the ad but raises no event, so a test can look at the state in mid-show before it
  // calls Display, Dismiss or FailToPlay.
  void ShowInternal() override {
    ++sdk.shows;
    sdk.loaded = false;
  }
  void DelayedCloseInternal(int delay) override { sdk.calls.push_back("close in " + std::to_string(delay)); }
  void SetCeilingInternal(double ceiling) override { sdk.ceiling = ceiling; }
  void SetFloorInternal(double floor) override { sdk.floor = floor; }
};

class ScriptedRewarded : public BaseRewardedController {
 public:
  FakeAdSdk sdk;

  void Load(double revenue = 0.02, const std::string& id = "ad") {
    sdk.loaded = true;
    if (sdk.requestEvents) OnRewardedVideoLoaded(id, "TestNetwork", revenue, 250, id);
  }
  void FailToLoad() {
    if (sdk.requestEvents) OnRewardedVideoFailedToLoad("No Fill");
  }
  // Separate from Close, so that a test can close the video with or without the reward and choose
  // the order.
  void Reward() {
    if (sdk.events) OnRewardedVideoReceivedReward();
  }
  void Close() {
    if (sdk.events) OnRewardedVideoClosed("hidden");
  }
  void FailToPlay() {
    if (sdk.events) OnRewardedVideoFailedToPlay("ad", "display failed");
  }
  using BaseRewardedController::RequestCount;

 protected:
  bool InitializedInternal() const override { return sdk.initialized; }
  void SetInitializationEventInternal(Callback onInitialized) override { sdk.onInitialized = std::move(onInitialized); }
  void SetRequestEventsInternal() override { sdk.requestEvents = true; }
  void SetEventsInternal() override { sdk.events = true; }
  void UnsetRequestEventsInternal() override { sdk.requestEvents = false; }
  void UnsetEventsInternal() override { sdk.events = false; }
  void RequestInternal() override { ++sdk.requests; }
  bool IsReadyInternal() const override { return sdk.loaded; }
  void ShowInternal() override {
    ++sdk.shows;
    sdk.loaded = false;
  }
  void SetCeilingInternal(double ceiling) override { sdk.ceiling = ceiling; }
  void SetFloorInternal(double floor) override { sdk.floor = floor; }
};

class ScriptedBanner : public BaseBannerController {
 public:
  FakeAdSdk sdk;
  bool manualFlow = false;
  bool created = false;
  bool visible = false;
  int refreshRate = 0;

  /// The banner in the view has loaded.
  void Load(double revenue = 0.001) {
    // A banner load arrives through the handler for a shown banner and leaves `sdk.loaded`
    // untouched.
    if (sdk.events) OnBannerShown("banner", "TestNetwork", revenue, "loaded");
  }
  void FailToLoad() {
    if (sdk.events) OnBannerFailedToLoad("No Fill");
  }
  void Click() {
    if (sdk.events) OnBannerClicked("TestNetwork", "bottom", "creative", 0.001);
  }
  using BaseBannerController::GetBottomArea;

 protected:
  bool InitializedInternal() const override { return sdk.initialized; }
  void SetInitializationEventInternal(Callback onInitialized) override { sdk.onInitialized = std::move(onInitialized); }
  void SetEventsInternal() override { sdk.events = true; }
  void UnsetEventsInternal() override { sdk.events = false; }
  // Creating counts as a request just as LoadInternal does, so `sdk.requests` is the sum of both.
  void CreateInternal() override {
    created = true;
    ++sdk.requests;
  }
  void DestroyInternal() override {
    created = false;
    visible = false;
    sdk.calls.push_back("destroy");
  }
  void LoadInternal() override { ++sdk.requests; }
  void ShowInternal() override { visible = true; }
  void HideInternal() override { visible = false; }
  void SetCeilingInternal(double ceiling) override { sdk.ceiling = ceiling; }
  void SetFloorInternal(double floor) override { sdk.floor = floor; }
  void SetManualFlowInternal(bool enabled) override { manualFlow = enabled; }
  void SetRefreshRateInternal(int seconds) override { refreshRate = seconds; }
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

/*
 * Keeps the state of the test ads in memory, keyed by ad unit id, and holds references to the
 * views that draw them. Each of the three formats has its own map of units with their loaded ad
 * and parameters, and banners have a second map for their place and refresh state. The private
 * helpers take a `Format`, so one set of steps can serve several kinds of ad. There is one
 * reference to a banner view and one to a full-screen ad, however many units exist.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "platform/mediation/mediation_sdk.h"
#include "platform/mediation/test_ad_views.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// Writes to `sdk/mediation.jsonl` what the SDK is told, and serves test ads that it draws itself.
///
/// Failure switches: "initialize" (the SDK never starts), "load" (no fill), "show" (the display fails).
/// Options: "never_close" (true: a full-screen ad keeps the game covered until the player leaves the app and comes
/// back), "pay_late" (true: a reward comes after the hidden event), "seconds" (of a full-screen ad, 5 by default; a
/// rewarded ad lasts twice that), "waterfall_test" (the test that this install's ads come from; "Control" by default).
class MediationStandIn : public MediationSdk {
 public:
  MediationStandIn();
  ~MediationStandIn() override;

  void SetHasUserConsent(bool consent) override;
  void SetSdkKey(const std::string& sdkKey) override;
  void SetMuted(bool muted) override;
  void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
  // A start that is still under way does not count, as `initializing` is a flag of its own.
  bool IsInitialized() const override { return initialized; }
  void SetCreativeDebuggerEnabled(bool enabled) override;
  void SetVerboseLogging(bool enabled) override;
  void ShowMediationDebugger() override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void CreateBanner(const std::string& adUnitId, float x, float y) override;
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
  void DestroyBanner(const std::string& adUnitId) override;
  void LoadBanner(const std::string& adUnitId) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void SetBannerWidth(const std::string& adUnitId, int width) override;
  void StartBannerAutoRefresh(const std::string& adUnitId) override;
  void StopBannerAutoRefresh(const std::string& adUnitId) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                    const std::any& value) override;

  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void LoadInterstitial(const std::string& adUnitId) override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;
  void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value) override;
  void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                          const std::any& value) override;

  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) override;
  void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                   const std::string& value) override;
  void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::any& value) override;

  float ScreenDensity() const override;
  bool IsTablet() const override;
  float AdaptiveBannerHeight(float width) const override;

 private:
  enum class Format { Banner, Interstitial, Rewarded };
  // What is known of one ad unit within one format. The same id used under two formats has two
  // entries that know nothing of each other.
  struct Unit {
    std::optional<MediationAdInfo> ad;
    // The transparent comparator lets `find` take a string view or a literal without building a
    // string first.
    std::map<std::string, std::string, std::less<>> extras;
    bool hasBid = false;
  };
  // The flags are independent of each other: a banner can exist and be loading while it is hidden.
  struct Banner {
    bool created = false;
    bool shown = false;
    bool autoRefresh = true;
    bool loading = false;
    // Only `x` can be absent. `y` is 0 until it is set, so a `y` of 0 does not tell whether
    // coordinates were given.
    std::optional<float> x;
    float y = 0;
    int width = 0;
    std::string placement;
    double nextRefresh = 0;
    int serial = 0;
  };

  // Returns the map itself, so changes made through the reference last. It is not const, so const
  // methods such as `IsInterstitialReady` cannot call it and need `FindUnit`.
  std::map<std::string, Unit, std::less<>>& UnitsOf(Format format);
  // Being const, it cannot add an entry for an unknown id as `operator[]` on the map would.
  const Unit* FindUnit(Format format, const std::string& adUnitId) const;
  MediationAdInfo MakeAd(Format format, const std::string& adUnitId);
  void Load(Format format, const std::string& adUnitId);
  void AnswerLoad(Format format, const std::string& adUnitId);
  void Show(Format format, const std::string& adUnitId, const std::string& placement);
  // `ad` is a reference: if a caller passes a unit's own `ad` field, clearing that unit before the
  // last use here empties the argument too.
  void FailDisplay(Format format, const std::string& adUnitId, std::string message,
                   const std::optional<MediationAdInfo>& ad);
  void SetExtra(Format format, const std::string& adUnitId, const std::string& key, const std::string& value);
  void SetLocalExtra(Format format, const std::string& adUnitId, const std::string& key, const std::any& value);
  /// A banner starts loading when it is made, as it does when asked.
  void StartBannerLoad(const std::string& adUnitId);
  void PlaceBannerView(const std::string& adUnitId);
  void Tick();
  float BannerHeight(const std::string& adUnitId, const Banner& banner) const;
  float BannerWidth(const Banner& banner) const;

  StandIn standIn{"mediation"};
  bool initializing = false;
  bool initialized = false;
  bool showing = false;
  std::map<std::string, Unit, std::less<>> interstitials;
  std::map<std::string, Unit, std::less<>> rewardeds;
  std::map<std::string, Unit, std::less<>> bannerUnits;
  std::map<std::string, Banner, std::less<>> banners;
  // `TestBannerView::Open` makes a new canvas at each call, so opening again while this one lives
  // would stack two strips. Its `Place` multiplies by the density itself and needs sizes that are
  // not yet in pixels.
  Ref<TestBannerView> bannerView;
  // `TestAdScreen::Close` destroys the node under this reference, so test it before use.
  Ref<TestAdScreen> screen;
  // A deferred callback can hold a copy of this pointer and test the flag before it touches the
  // object. That works only if the flag is set to false on destruction: dropping this reference
  // alone would leave the copies reading true.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Glimmet::Platform

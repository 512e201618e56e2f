#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/types/field_table.h"
#include "engine/routine/routine.h"
#include "framework/core/json/json_markers.h"
#include "framework/monetization/ads/ad_interfaces.h"
#include "framework/monetization/ads/fullscreen_ad_loader.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The part of a mediation's interstitial that needs no SDK: the ordered show rules and their codes, the show with
/// its analytics, penalty and pause bookkeeping, loads reported to `AdCallbacks`, and the interstitial shown when the
/// player comes back to the game. Its loads are kept as `FullscreenAdLoader` keeps them.
///
/// The mediation derives from it and fills the slots that end in `Internal`. A started show answers its callback
/// when the ad is dismissed (`Success`) or cannot play (`FailedToPlay`); a refusal answers inside `Show`. Main thread.
class BaseInterstitialController : public IInterstitialController, public FullscreenAdLoader {
 public:
  /// The interval rules: "OSK_interstitial_interval". All zero when the record is missing.
  struct InterConfig {
    int defaultInterval = 0;
    int intervalChange = 0;
    int intervalChangeLevelPeriod = 0;
    int levelInterval = 0;
    int minimumInterval = 0;
    /// Read by the ad manager, through the framework's configuration.
    bool firstSessionSkip = false;
    /// Read by the mediation.
    bool disableB2B = false;

    GLIMMET_FIELDS(InterConfig, GLIMMET_FIELD(defaultInterval, JsonAlias{"default"}),
                   GLIMMET_FIELD(intervalChange, JsonAlias{"change"}),
                   GLIMMET_FIELD(intervalChangeLevelPeriod, JsonAlias{"every_x_levels"}),
                   GLIMMET_FIELD(levelInterval, JsonAlias{"level_interval"}),
                   GLIMMET_FIELD(minimumInterval, JsonAlias{"minimum"}),
                   GLIMMET_FIELD(firstSessionSkip, JsonAlias{"first_session_skip"}),
                   GLIMMET_FIELD(disableB2B, JsonAlias{"disable_b2b"}));
  };

  /// The rules of the interstitial on a return to the game: "OSK_background_interstitial". Times in seconds.
  struct BGInterConfig {
    int requiredTime = 0;
    int requiredTimeChange = 0;
    int requiredTimeChangeLevelPeriod = 0;
    int minimumRequiredTime = 0;
    int maximumRequiredTime = 0;
    int minimumLevel = 0;
    /// Scenes in which no such interstitial is attempted.
    std::optional<std::vector<std::string>> restrictedScenes;

    GLIMMET_FIELDS(BGInterConfig, GLIMMET_FIELD(requiredTime, JsonAlias{"required_time"}),
                   GLIMMET_FIELD(requiredTimeChange, JsonAlias{"required_time_change"}),
                   GLIMMET_FIELD(requiredTimeChangeLevelPeriod, JsonAlias{"every_x_levels"}),
                   GLIMMET_FIELD(minimumRequiredTime, JsonAlias{"minimum_required_time"}),
                   GLIMMET_FIELD(maximumRequiredTime, JsonAlias{"maximum_required_time"}),
                   GLIMMET_FIELD(minimumLevel, JsonAlias{"minimum_level"}),
                   GLIMMET_FIELD(restrictedScenes, JsonAlias{"restrictions"}));
  };

  /// When the showing ad may be closed for the player, in seconds, within a range of progress.
  struct CloseButtonParams {
    int closeInSeconds = -1;
    int closeMinLevel = INT_MIN;
    int closeMaxLevel = INT_MAX;

    GLIMMET_FIELDS(CloseButtonParams, GLIMMET_FIELD(closeInSeconds, JsonAlias{"close_in_seconds"}),
                   GLIMMET_FIELD(closeMinLevel, JsonAlias{"close_min_level"}),
                   GLIMMET_FIELD(closeMaxLevel, JsonAlias{"close_max_level"}));
  };

  /// The screen of the last show that started.
  static std::string ScreenName();

  BaseInterstitialController();
  ~BaseInterstitialController() override;

  /// Once, when the ad manager has made it.
  virtual void Initialize();

  AdAttemptResult CanShow(const AdConditionModifier& conditionModifier) const override;
  void Show(const std::string& screenName, Listener<AdAttemptResult> callback,
            const AdConditionModifier& conditionModifier) override;
  bool IsReady() const override;
  float TimeSinceLastImpression() const override;

  void Activate() override;
  void Deactivate() override;
  double LoadedAdEcpm() const override;

  void ParseRemoteValues();
  /// Closes the showing ad for the player when the close-button rules allow it.
  void DelayedClose();
  void ShowBackgroundInterstitial();

  const InterConfig& GetInterConfig() const { return _interConfig; }

 protected:
  /// Derived classes that extend it call this first.
  void OnInitialized() override;
  virtual void DelayedCloseInternal(int delay) = 0;

  // The mediation's events.
  void OnInterstitialLoaded(const std::string& adID, const std::string& networkName, double revenue,
                            int64_t latencyMillis, const std::string& message);
  void OnInterstitialFailedToLoad(const std::string& message);
  void OnInterstitialShown(const std::string& adID, const std::string& message);
  void OnInterstitialImpressionTracked(float ecpm);
  void OnInterstitialClicked(const std::string& networkName, const std::string& placementName,
                             const std::string& creativeId, double revenue);
  void OnInterstitialFailedToPlay(const std::string& adID, const std::string& message);
  void OnInterstitialDismissed(const std::string& message);
  void OnInterstitialExpired();

  /// Hands out the waiting callback and forgets it, so that it is answered once.
  Listener<AdAttemptResult> CurrentCallback();

 private:
  float Cooldown(const AdConditionModifier& modifier, int progress) const;
  void OnPauseStateChanged(bool paused);

  InterConfig _interConfig;
  CloseButtonParams _closeButtonParams;
  BGInterConfig _bgInterConfig;
  float _lastImpressionTime = -1000;
  int _lastImpressionLevel = 0;
  Listener<AdAttemptResult> _currentCallback;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

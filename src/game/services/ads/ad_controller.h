#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/services/sdk_manager.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Platform {
struct MediationAdInfo;
}

namespace Glimmet::Pexo {

GLIMMET_ENUM(AdReason, None, RegularLevelSuccess);
GLIMMET_ENUM(BannerActionAreas, MainMenuOpen, Gameplay, OtherScreens, ShowInter);
GLIMMET_ENUM(GlobalRewardedStatus, NotReady, Ready);

/// Where the game asks for ads, and what a rewarded one pays. Every request is refused until the player has been asked
/// for consent; after that the framework decides whether an ad really shows.
class AdController : public Component {
 public:
  static inline Ref<AdController> Instance;
  /// As `CheckRewardedStatus` last read it.
  static inline Slot<Pexo::GlobalRewardedStatus> GlobalRewardedStatus;

  /// Asks for consent once the framework has finished loading, and then sets `isConsentRequestDone`.
  void Init();

  void ShowInter(ButtonName buttonName, AdReason adReason);
  /// On success the button's reward is paid before `callback`, which may be empty, hears of it.
  void ShowRewarded(ButtonName buttonName, RewardedCallback callback);
  void ControlBanner(BannerActionAreas bannerActionArea) const;
  void CheckRewardedStatus(float revenue = 0);

  static int BannerMinLevel();
  static int InterMinLevel();
  /// Names the placement: the screen and the button, or without a button the reason.
  static std::string AdTag(ButtonName buttonName, AdReason adReason);

  bool isConsentRequestDone = false;
  /// The count of interstitials before the level-end one was asked for; the play button shows one only while it holds.
  int interCountOnLevelEnd = -1;
  /// In the editor, hears whether the rewarded ad paid out.
  std::function<void(bool)> originalCallbackForEditor;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  Routine WaitForConsent();
  static void GiveReward(ButtonName buttonName);
  void OnConnectionChanged(bool isConnected);

  // The mediation SDK's own events, heard in the editor.
  void OnInterstitialDisplayed(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialHidden(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedDisplayed(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedHidden(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedInEditor(RewardedAttemptResult result);

  ButtonName lastButtonName = ButtonName::None;
};

}  // namespace Glimmet::Pexo

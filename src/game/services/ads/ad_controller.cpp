/*
 * Stands between the game and the ad SDK: it shows interstitials, rewarded videos and the banner,
 * and hands out the rewards. Init starts the wait for the consent request, and until that is done
 * no ad is shown from here. A rewarded video's result passes through one handler that gives the
 * reward, tells the player of a failure and then informs the caller. In the editor, SDK events
 * take over the pausing of the game.
 */
#include "game/services/ads/ad_controller.h"

#include <stdexcept>

#include "framework/core/startup/initializer.h"
#include "framework/data/remote_config/rc.h"
#include "framework/monetization/ads/ads.h"
#include "framework/privacy/privacy_manager.h"
#include "game/core/buttons/button_get3_lives.h"
#include "game/core/buttons/button_hint.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/core/state/application_pause_controller.h"
#include "game/core/system/platform_detect.h"
#include "game/ui/canvases/video_notice.h"
#include "game/ui/manager/ui_manager.h"
#include "platform/mediation/mediation_sdk.h"

namespace Glimmet::Pexo {
namespace {

using Advertisement = SDKManager::Advertisement;

/// The values of "PEXO_banner_show". With any other, the banner stays as it is outside a level.
constexpr int kBannerInLevelsOnly = 0;
constexpr int kBannerExceptInMainMenu = 1;
constexpr int kBannerEverywhere = 2;

constexpr float kHoldPollSeconds = 1.1f;

// Only showing depends on the player's setting; ControlBanner hides the banner whether or not ads
// are turned off.
void ShowBannerUnlessTurnedOff() {
  if (!UserData::TurnOffAds()) Advertisement::Banner::Show();
}

/// A player who closed the video early knows why no reward came; of every other failure they are told.
void TellIfTheVideoFailed(RewardedAttemptResult result) {
  if (result == RewardedAttemptResult::Success || result == RewardedAttemptResult::Aborted) return;
  if (VideoNotice::Instance) VideoNotice::Instance->Show();
}

}  // namespace

void AdController::OnEnable() {
  Advertisement::Rewarded::AddPersistentRewardedAdLoadListener(Bind<&AdController::CheckRewardedStatus>(this));
  SDKManager::Internet::AddPersistentListener(Bind<&AdController::OnConnectionChanged>(this));
  if (!PlatformDetect::IsEditor()) return;

  // An ad in the editor does not pause the application, as it does on a device.
  using Events = Platform::MediationSdkEvents;
  Subscribe<&AdController::OnInterstitialDisplayed>(Events::OnInterstitialDisplayed);
  Subscribe<&AdController::OnInterstitialHidden>(Events::OnInterstitialHidden);
  Subscribe<&AdController::OnRewardedDisplayed>(Events::OnRewardedDisplayed);
  Subscribe<&AdController::OnRewardedHidden>(Events::OnRewardedHidden);
  Subscribe<&AdController::OnRewardedInEditor>(SDKManager::Actions::OnRewardedCallback);
}

// Persistent listeners are removed by hand, so this must name the same two as OnEnable adds.
void AdController::OnDisable() {
  Advertisement::Rewarded::RemovePersistentRewardedAdLoadListener(Bind<&AdController::CheckRewardedStatus>(this));
  SDKManager::Internet::RemovePersistentListener(Bind<&AdController::OnConnectionChanged>(this));
}

void AdController::Init() {
  StartRoutine(WaitForConsent());
}

// Looks every 1.1 seconds whether the loader still has to be held, and asks for consent only after
// that. The flag means that the request has ended, not that the player agreed.
Routine AdController::WaitForConsent() {
  while (Vorn::Ostrel::Core::Internal::Initializer::LoaderHoldRequired()) co_await WaitSeconds(kHoldPollSeconds);
  co_await Vorn::Ostrel::Privacy::PrivacyManager::AskConsentAsync(/*isRevisiting=*/false);
  isConsentRequestDone = true;
}

// Names the place an ad was asked from. For Get3Lives on the Fail popup the tag is the menu's name
// followed by "Menu_FailPopup_Get3LivesButton"; with no popup open, the middle part is left out.
// The reason counts only when there is no button, and only then can the tag be made without a
// UIManager.
std::string AdController::AdTag(ButtonName buttonName, AdReason adReason) {
  if (buttonName == ButtonName::None) return adReason == AdReason::None ? "NoReason" : EnumName(adReason);
  const UIManager& ui = *UIManager::Instance;
  const std::string popup = ui.activePopup == PopupName::None ? "" : fmt::format("{}Popup_", ui.activePopup);
  return fmt::format("{}Menu_{}{}Button", ui.activeMenu, popup, buttonName);
}

void AdController::ShowInter(ButtonName buttonName, AdReason adReason) {
  if (!isConsentRequestDone || UserData::TurnOffAds()) return;
  lastButtonName = buttonName;
  const std::string tag = AdTag(buttonName, adReason);
  // The banner goes first, and only in the mode that keeps it to levels; in the other modes it
  // stays.
  ControlBanner(BannerActionAreas::ShowInter);
  Advertisement::Interstitial::Show(tag);
}

// Before the consent request is done, the player is told and the callback gets NotReady at once.
// With ads turned off the reward is given without a video, and the callback runs before this
// method returns, so a caller must have its state ready beforehand.
void AdController::ShowRewarded(ButtonName buttonName, RewardedCallback callback) {
  if (!isConsentRequestDone) {
    TellIfTheVideoFailed(RewardedAttemptResult::NotReady);
    CallIfSet(callback, RewardedAttemptResult::NotReady);
    return;
  }
  lastButtonName = buttonName;
  // Holds copies and no `this`, because the SDK may call it long after this method has returned.
  // The reward comes before the callback, which can therefore count on it.
  const auto onResult = [buttonName, callback = std::move(callback)](RewardedAttemptResult result) {
    if (result == RewardedAttemptResult::Success) GiveReward(buttonName);
    TellIfTheVideoFailed(result);
    CallIfSet(callback, result);
  };
  if (UserData::TurnOffAds()) {
    onResult(RewardedAttemptResult::Success);
  } else {
    Advertisement::Rewarded::Show(AdTag(buttonName, AdReason::None), onResult);
  }
}

// Buttons other than these three get nothing here; their callers act on the callback. The cast to
// a reference throws std::bad_cast when the Fail popup's button is of another type.
void AdController::GiveReward(ButtonName buttonName) {
  const UIManager& ui = *UIManager::Instance;
  if (buttonName == ButtonName::Hint) {
    UserData::RegularRewardedCount.Add(1);
    ButtonHint::Get().GiveReward();
  } else if (buttonName == ButtonName::Get3Lives) {
    dynamic_cast<ButtonGet3Lives&>(ui.GetUIButtonFromPopup(PopupName::Fail, buttonName)).Get3Lives();
  } else if (buttonName == ButtonName::ClaimX2) {
    CanvasRewards::Get().ClaimX2Actions();
  }
}

// With mode 1, opening the main menu hides the banner, gameplay shows it, and other screens leave
// it as it was. Gameplay shows it in every mode, even an unlisted one, unless the player has
// turned ads off.
void AdController::ControlBanner(BannerActionAreas bannerActionArea) const {
  if (!isConsentRequestDone) return;
  const int mode = *GameData::PEXO_banner_show;
  switch (bannerActionArea) {
    case BannerActionAreas::MainMenuOpen:
      if (mode == kBannerInLevelsOnly || mode == kBannerExceptInMainMenu) Advertisement::Banner::Hide();
      if (mode == kBannerEverywhere) ShowBannerUnlessTurnedOff();
      return;
    case BannerActionAreas::Gameplay:
      ShowBannerUnlessTurnedOff();
      return;
    case BannerActionAreas::OtherScreens:
    case BannerActionAreas::ShowInter:
      if (mode == kBannerInLevelsOnly) Advertisement::Banner::Hide();
      return;
  }
  // Each case above returns, so only a value without a case gets here.
  throw std::out_of_range(fmt::format("bannerActionArea is out of range: {}", bannerActionArea));
}

void AdController::CheckRewardedStatus(float /*revenue*/) {
  using Status = Pexo::GlobalRewardedStatus;
  const Status status = Advertisement::Rewarded::IsReady() ? Status::Ready : Status::NotReady;
  // Stores the new status and compares it with the old one in one step. The outcome is logged even
  // when nothing changed.
  const bool isChanged = std::exchange(*GlobalRewardedStatus, status) != status;
  Logger::Log(fmt::format("Global rewarded status {} changed: {}", isChanged ? "is" : "not", status),
              LogTopic::ADSYSTEM);
}

// The direction of the change does not matter, since the SDK itself is asked whether a video is
// ready.
void AdController::OnConnectionChanged(bool /*isConnected*/) {
  CheckRewardedStatus();
}

int AdController::BannerMinLevel() {
  return Vorn::Ostrel::Monetization::Ads::BannerMinimumLevel();
}

int AdController::InterMinLevel() {
  return SDKManager::FirebaseSDK::RemoteConfig::GetIntValue(Vorn::Ostrel::GameData::RC::OSK_inter_min_level, 0);
}

// Subscribed to in the editor only. The pause lasts until OnInterstitialHidden resumes the game,
// so the two must stay a pair; the rewarded handlers below work the same way.
void AdController::OnInterstitialDisplayed(const std::string& /*adUnitId*/,
                                           const Platform::MediationAdInfo* /*adInfo*/) {
  Logger::Log("OnInterstitialDisplayed", LogTopic::ADSYSTEM);
  ApplicationPauseController::PauseGame();
}

void AdController::OnInterstitialHidden(const std::string& /*adUnitId*/, const Platform::MediationAdInfo* /*adInfo*/) {
  Logger::Log("OnInterstitialHidden", LogTopic::ADSYSTEM);
  ApplicationPauseController::ResumeGame();
}

void AdController::OnRewardedDisplayed(const std::string& /*adUnitId*/, const Platform::MediationAdInfo* /*adInfo*/) {
  Logger::Log("OnRewardedDisplayed", LogTopic::ADSYSTEM);
  ApplicationPauseController::PauseGame();
}

void AdController::OnRewardedHidden(const std::string& /*adUnitId*/, const Platform::MediationAdInfo* /*adInfo*/) {
  Logger::Log("OnRewardedHidden", LogTopic::ADSYSTEM);
  ApplicationPauseController::ResumeGame();
}

// The event does not say which button it belongs to, so the reward goes by `lastButtonName`, which
// ShowRewarded and ShowInter both set. The callback here gets a plain yes or no instead of the
// result, and runs before the reward is given.
void AdController::OnRewardedInEditor(RewardedAttemptResult result) {
  const bool isEarned = result == RewardedAttemptResult::Success;
  TellIfTheVideoFailed(result);
  CallIfSet(originalCallbackForEditor, isEarned);
  Logger::Log(isEarned ? "Reward is received" : "Reward is not received", LogTopic::ADSYSTEM);
  if (isEarned) GiveReward(lastButtonName);
}

}  // namespace Glimmet::Pexo

/*
 * Leads the game from one status to another through a sequence of menus, sounds, ads and level
 * set-up. `SetGameStatus` first enters `Transition`, then starts the sequence of the wanted status
 * and gives it a `finish` callback that enters that status. The callback travels through the
 * steps, some of which complete later, so a sequence that drops it would leave the game in
 * `Transition`. Listeners of `OnGameStatusChanged` therefore hear of the transition first and of
 * the target afterwards.
 */
#include "game/core/state/game_manager.h"

#include "game/core/actions.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/haptic_handler.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/chest_economy.h"
#include "game/core/effects/effect_controller.h"
#include "game/core/hud/health.h"
#include "game/core/play/gameplay_manager.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/sdk_manager.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kSuccessSoundDelay = 0.5f;

void FadeOutMusic() {
  AudioManager::Instance->SetActiveMusicVolume(0, /*isInstant=*/false);
}

void AdvanceLevel() {
  LevelListMechanism& lists = *LevelListMechanism::Instance;
  // While exploring, a win raises only the explorer level; the regular one stays where it is.
  if (lists.IsExploring()) return UserData::ExplorerLevel.Add(1);
  UserData::RegularLevel.Add(1);
  // Asked again because the raised level may have ended the regular levels. The list is marked as
  // changed only on that win, since the next one returns at the first check.
  if (lists.IsExploring()) lists.isChanged = true;
}

/// Everything about a win that must outlast the run. It happens in the frame of the last find, so that quitting
/// during the celebration loses nothing.
void RecordWin() {
  // Logged before `AdvanceLevel`, while the stored level is still the one just won.
  AnalyticsController::LogEvent_Level(EventName::LevelEnd, /*result=*/true);
  AnalyticsController::LogEvent_UserInfo();
  UserData::RegularResetSavedLevel();
  GameplayManager::Instance->lastCompletedLevel = GameplayManager::Instance->activeLevel->GetNode();
  AdvanceLevel();
  UserData::AddOwe();
  AnalyticsController::LogEvent_LastLevelPlayed();

  ChestEconomy::AdjustToSegment();
  ChestEconomy::UpdateSegment();
  Actions::CreateNotifications.Raise(NotificationType::RegularNextLevel);
}

void OpenLevelEnd(Callback callback) {
  FadeOutMusic();
  AudioManager::Instance->PlaySound(SoundName::RegularLevelEnd);
  // Read before the ad is requested, so the ad shown here is not yet in the count.
  AdController::Instance->interCountOnLevelEnd = SDKManager::Advertisement::Interstitial::GetInterstitialShowCount();
  AdController::Instance->ShowInter(ButtonName::None, AdReason::RegularLevelSuccess);
  UIManager::Instance->OpenMenu(MenuName::RegularLevelEnd, {}, {}, std::move(callback));
}

void PlayLastFind(Callback callback) {
  AudioManager::Instance->PlaySound(SoundName::Success, kSuccessSoundDelay);
  const GameplayManager& gameplay = *GameplayManager::Instance;
  const int foundCount = static_cast<int>(gameplay.GetFoundIndexes().size());
  EffectController::Instance->PlayEffectTrueAnswer(gameplay.lastCirclePos, foundCount, std::move(callback));
}

void PrepareLevel() {
  GameplayManager::Instance->InitializeLevel();
  UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Health)
      .Require<Health>()
      .ResetHealth();
}

void BeginPlay() {
  GameplayManager::Instance->EnableControl();
  SDKManager::FirebaseSDK::Analytics::SetUserProperty(UserPropertyName::listMode,
                                                      EnumName(LevelListMechanism::Instance->GetListMode(0)));
  // A start has no outcome yet; the result tells a win from a loss only with `LevelEnd`.
  AnalyticsController::LogEvent_Level(EventName::LevelStart, /*result=*/false);
}

}  // namespace

void GameManager::Init() {
  // The status starts as `Transition`, so this request differs from it and is carried out.
  SetGameStatus(GameStatus::Preload);
}

void GameManager::SetGameStatus(GameStatus status) {
  // During a sequence the current status is `Transition`, so a second request for the same target
  // passes this check and starts its sequence again.
  if (status == gameStatus) return;
  EnterStatus(GameStatus::Transition);
  if (gameMode == GameMode::Regular) ManageRegularGameStatus(status);
}

void GameManager::SetGameMode(GameMode mode, bool isForced) {
  if (mode == gameMode && !isForced) return;
  gameMode = mode;
  Actions::OnGameModeChanged.Raise();
}

void GameManager::ManageRegularGameStatus(GameStatus status) {
  // Captures the status by value, because a menu or an effect may call it after this function has
  // returned.
  const Callback finish = [this, status] { EnterStatus(status); };
  switch (status) {
    case GameStatus::Transition:
      // `SetGameStatus` has already entered `Transition`, so there is nothing left to finish.
      return;
    case GameStatus::Preload:
      return finish();
    case GameStatus::MainMenu:
      return MainMenu(finish);
    case GameStatus::Gameplay:
      // The open menu tells a resume from a new run. If the gameplay menu is still active, as
      // after a pause, the level is kept; otherwise it is set up from the beginning.
      if (UIManager::Instance->activeMenu == MenuName::RegularGameplay) {
        Actions::OnLevelResume.Raise();
        return finish();
      }
      return RegularGameplayStart([finish] {
        finish();
        // Raised after `finish`, so listeners find the status at `Gameplay`, whereas
        // `OnLevelResume` comes while it is still `Transition`.
        Actions::OnLevelStart.Raise();
      });
    case GameStatus::LevelPaused:
      Actions::OnLevelPause.Raise();
      return finish();
    case GameStatus::LevelFail:
      return RegularLevelFail(finish);
    case GameStatus::LevelSuccess:
      return RegularLevelSuccess(finish);
  }
}

void GameManager::EnterStatus(GameStatus status) {
  // Assigned before the event, so a listener that asks for the status gets the new one.
  gameStatus = status;
  Actions::OnGameStatusChanged.Raise(status);
}

void GameManager::MainMenu(Callback callback) {
  AudioManager::Instance->PlayMusic(MusicName::MainMenuMusic);
  UIManager::Instance->OpenMenu(MenuName::Main, {}, {}, [this, callback = std::move(callback)] {
    SetGameMode(GameMode::Regular);
    callback();
  });
}

void GameManager::RegularGameplayStart(Callback callback) {
  AudioManager::Instance->PlayMusic(MusicName::GameplayMusic);
  UIManager::Instance->OpenMenu(MenuName::RegularGameplay, PrepareLevel, {}, [callback = std::move(callback)] {
    GameplayManager::Instance->SetupLevel([callback] {
      // Control is enabled just before the callback sets `Gameplay`, once `SetupLevel` has
      // reported back.
      BeginPlay();
      callback();
    });
  });
}

void GameManager::RegularLevelFail(const Callback& callback) {
  Actions::OnLevelFail.Raise();
  AnalyticsController::LogEvent_Level(EventName::LevelEnd, /*result=*/false);
  FadeOutMusic();
  AudioManager::Instance->PlaySound(SoundName::Fail);
  HapticHandler::Instance->Vibrate(HapticReason::Failure);
  UIManager::Instance->OpenPopup(PopupName::Fail);
  // Does not wait for the popup, unlike the sequences that give the callback to a menu: the status
  // is `LevelFail` as soon as these calls return.
  callback();
}

void GameManager::RegularLevelSuccess(Callback callback) {
  Actions::OnLevelSuccess.Raise();
  // Runs at once, ahead of the chain below: zoom out, effect of the last find, level-end menu. The
  // status becomes `LevelSuccess` only when that menu calls back.
  RecordWin();
  GameplayManager::Instance->SmoothZoomOut(
      [callback = std::move(callback)] { PlayLastFind([callback] { OpenLevelEnd(callback); }); });
}

}  // namespace Glimmet::Pexo

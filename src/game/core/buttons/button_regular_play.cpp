/*
 * Starts the current regular level, or shows what it is waiting for. LevelCreateMechanism's status
 * drives both the look and the click: ResolvePlayState turns it into a play state on Reset, when a
 * level has loaded and when the connection changes, and SetPlayState dresses the button. The
 * difficulty questions are static, so other code can ask them without a button.
 */
#include "game/core/buttons/button_regular_play.h"

#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/state/game_manager.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/sdk_manager.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

bool IsOnMainMenu() {
  return UIManager::Instance->activeMenu == MenuName::Main;
}

LevelStatus CurrentLevelStatus() {
  return LevelCreateMechanism::Instance->GetCurrentLevelStatus(GameMode::Regular);
}

/// Explorer stages count on from a mark's start level, so that every multiple of its interval is marked.
int NumberForMark(int addition, int startLevel) {
  // With `isChanged` set, the regular level is used even while exploring.
  const bool countsStages = LevelListMechanism::Instance->IsExploring() && !LevelListMechanism::Instance->isChanged;
  // Explorer level 4 with a start level of 30 and an addition of 1 gives 35; outside the explorer
  // stages the start level plays no part. The sum is made in 64 bits so that two large ints cannot
  // overflow on the way.
  const int64_t number = countsStages ? int64_t{UserData::ExplorerLevel()} + startLevel : UserData::RegularLevel();
  return static_cast<int>(number + addition);
}

std::string LevelCaption() {
  const bool isExplorer = LevelListMechanism::Instance->IsExploring();
  // The stored levels count from zero and the caption from one, so a stored 6 reads as 7.
  const int number = (isExplorer ? UserData::ExplorerLevel() : UserData::RegularLevel()) + 1;
  return fmt::format("{} {}", SDKManager::Localization::GetText(isExplorer ? "Stage" : "Level"), number);
}

void StartLevel() {
  // The mode is set before the status, so that whatever reacts to the start of play finds the
  // right mode.
  GameManager::Instance->SetGameMode(GameMode::Regular);
  GameManager::Instance->SetGameStatus(GameStatus::Gameplay);
  AdController& ads = *AdController::Instance;
  // If the count was 4 at the level's end and is still 4, no interstitial has been shown since and
  // one is asked for here; at 5 the player has already had one. A start from the main menu asks
  // for none.
  const bool hadNoAdSinceTheWin =
      SDKManager::Advertisement::Interstitial::GetInterstitialShowCount() == ads.interCountOnLevelEnd;
  if (!IsOnMainMenu() && hadNoAdSinceTheWin) ads.ShowInter(ButtonName::RegularPlay, AdReason::None);
}

}  // namespace

bool ButtonRegularPlay::IsHardLevel(int addition) {
  const LevelDifficulty& marks = *GameData::PEXO_level_difficulty;
  return marks.IsHard(NumberForMark(addition, marks.hard_start_level));
}

bool ButtonRegularPlay::IsVeryHardLevel(int addition) {
  const LevelDifficulty& marks = *GameData::PEXO_level_difficulty;
  // Each mark adds its own start level, so one explorer stage can have two numbers: stage 4 with
  // an addition of 1 is 15 for a start at 10 and 25 for a start at 20.
  return marks.IsVeryHard(NumberForMark(addition, marks.very_hard_start_level));
}

void ButtonRegularPlay::OnClick() {
  // The status is asked for afresh, since it may have changed after the button was last dressed.
  // With None the press does nothing.
  const LevelStatus status = CurrentLevelStatus();
  if (status == LevelStatus::Ready) {
    StartLevel();
  } else if (status == LevelStatus::Loading) {
    // The pipeline may have given up on this level; the press earns it one more request.
    Actions::OnCalledToPrepareLevels.Raise();
    UIManager::Instance->OpenPopup(PopupName::LevelLoading);
  } else if (status == LevelStatus::NeedsInternet) {
    UIManager::Instance->OpenPopup(PopupName::NoInternet);
  }
}

void ButtonRegularPlay::Reset() {
  ResolvePlayState();
  UnBlockInput();
}

void ButtonRegularPlay::OnEnable() {
  Subscribe<&ButtonRegularPlay::OnInternetStatusChanged>(Actions::OnInternetStatusChanged);
  Subscribe<&ButtonRegularPlay::ResolvePlayState>(Actions::OnLevelLoaded);
}

void ButtonRegularPlay::OnInternetStatusChanged(bool /*isConnected*/) {
  // The new connection state itself is not used; it is just a reason to ask for the level's status
  // again, once there is a list to ask about.
  if (LevelListMechanism::Instance->isRegularLevelListReady) ResolvePlayState();
}

void ButtonRegularPlay::ResolvePlayState() {
  switch (CurrentLevelStatus()) {
    case LevelStatus::Ready:
      return SetPlayState(IsOnMainMenu() ? RegularPlayState::Play : RegularPlayState::LevelX);
    case LevelStatus::Loading:
      return SetPlayState(RegularPlayState::Loading);
    case LevelStatus::NeedsInternet:
      return SetPlayState(RegularPlayState::NeedsInternet);
    case LevelStatus::None:
      // Without a status the button keeps its last look.
      break;
  }
}

void ButtonRegularPlay::SetPlayState(RegularPlayState state) {
  // The text and the difficulty tag are set together in each branch below, so that neither is left
  // over from the previous state.
  regularPlayState = state;
  uiTransition->StartConditions(IsOnMainMenu() ? AnimationStyle::Move : AnimationStyle::OnlyMove);
  if (state == RegularPlayState::Play) {
    SetButtonTopState(ButtonTopState::BigSizeText, SDKManager::Localization::GetText("Play"));
    SetDifficultyState();
  } else if (state == RegularPlayState::LevelX) {
    SetButtonTopState(ButtonTopState::SmallSizeText, LevelCaption());
    SetDifficultyState();
  } else {
    const char* key = state == RegularPlayState::Loading ? "Loading" : "NeedsInternet";
    SetButtonTopState(ButtonTopState::SmallSizeText, SDKManager::Localization::GetText(key));
    // A level that cannot start yet shows no difficulty.
    SetDifficultyStateNone();
  }
}

ButtonRegularPlay& AddButtonRegularPlay(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonRegularPlay>(parent, "RegularPlay", place);
  DressRaised(button, kGreenTone);
  AddShine(button);
  AddDifficultyTag(button);
  return button;
}

}  // namespace Glimmet::Pexo

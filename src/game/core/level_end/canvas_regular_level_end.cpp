/*
 * Runs the screen after a win as three routines side by side: one moves the chest's bar and then
 * calls the chosen action, one slides the picture into its frame, and one brings the buttons in.
 * They meet in `actionCompleted`, which the last one waits for. `DecideAction` sets it when
 * nothing is to follow; otherwise it stays false until it is set from outside this class.
 * `DuplicateLastCompletedLevel` has to run before the screen opens, since the slide moves the copy
 * it makes. Closing stops the routines, and the copy is destroyed once the closing is complete.
 */
#include "game/core/level_end/canvas_regular_level_end.h"

#include "engine/base/strings/text_util.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/tracking/session_tracker.h"
#include "game/core/buttons/button_regular_play.h"
#include "game/core/config/game_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/model/play_field.h"
#include "game/services/sdk_manager.h"
#include "game/services/store/iap_controller.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 0.3f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kHardLevelDelay = 0.2f;

constexpr float kSlideSeconds = 0.8f;
constexpr float kFrameStartScale = 0.9f;
constexpr float kFrameSeconds = 0.6f;
constexpr float kTagSeconds = 0.4f;

constexpr float kCheckmarkSeconds = 0.4f;
constexpr float kFinalButtonsDelay = 0.4f;
/// There are cheers for one, two and three lives left.
constexpr int kBestCheer = 3;

/// The key of the tag of the level just won; empty for an ordinary one.
std::string DifficultyKey() {
  if (ButtonRegularPlay::IsHardLevel(0)) return "Hard";
  return ButtonRegularPlay::IsVeryHardLevel(0) ? "VeryHard" : "";
}

void OpenRewards() {
  UIManager::Instance->OpenPanel(PanelName::Rewards);
}

}  // namespace

CanvasRegularLevelEnd& CanvasRegularLevelEnd::Get() {
  return UIManager::Instance->GetCanvas<CanvasRegularLevelEnd>(CanvasName::RegularLevelEnd);
}

bool CanvasRegularLevelEnd::WillChestOpen(int level) {
  return ChestEconomy::WillOpenAt(level);
}

// The first session can have a threshold of its own; at zero or below, the general one counts
// there too. With 5 and 10, a new player is asked from level counter 5, and a returning one from
// 10. A final threshold of zero turns the question off. Comparing with `>=` lets the question come
// later if another action took its turn at the exact level.
bool CanvasRegularLevelEnd::CanShowRateUs() {
  const int firstSessionLevel = *GameData::PEXO_first_session_rate_us_level;
  const bool isFirstSession = Vorn::Ostrel::Core::SessionTracker::GetSessionCount() == 1;
  const int threshold = firstSessionLevel > 0 && isFirstSession ? firstSessionLevel : *GameData::PEXO_rate_us_level;
  return threshold > 0 && UserData::RegularLevel() >= threshold && !UserData::RateUsShown();
}

void CanvasRegularLevelEnd::DuplicateLastCompletedLevel() {
  // Needs a level that has just been won, since the reference is used without a test. Taking it
  // out of the manager means each win can be copied only once.
  const Ref<Node> won = std::exchange(GameplayManager::Instance->lastCompletedLevel, nullptr);
  if (duplicatedLevel) duplicatedLevel->Destroy();
  duplicatedLevel = won->Copy();
  duplicatedLevel->SetName("Duplicated Level");
  duplicatedLevel->Child(1).SetActive(false);
  won->SetActive(false);
}

// The first match wins, in the order chest, gift, rating, no-ads offer. It reads `willChestOpen`,
// so that has to be set for this level beforehand. The flags that mark an offer as shown are set
// inside the returned callbacks, so an offer that is chosen but not called, because the screen
// closed first, can come again.
Callback CanvasRegularLevelEnd::DecideAction() {
  if (willChestOpen) return OpenRewards;
  // Explorer wins leave the regular level where it is, which may be on the gift's.
  const bool isGiftLevel =
      UserData::RegularLevel() == *GameData::PEXO_welcome_gift_level && UserData::ExplorerLevel() == 0;
  if (isGiftLevel && !UserData::WelcomeGiftGiven()) {
    return [] {
      OpenRewards();
      UserData::WelcomeGiftGiven.Set(true);
    };
  }
  if (CanShowRateUs()) {
    return [] {
      UIManager::Instance->OpenPopup(PopupName::RateUs);
      UserData::RateUsShown.Set(true);
    };
  }
  if (IAPController::CanOpen(PopupName::NoAds)) {
    return [] {
      UIManager::Instance->OpenPopup(PopupName::NoAds);
      UserData::NoAdsShown.Set(true);
    };
  }
  // Set at once, before the bar has moved, so without an action the buttons do not wait for the
  // bar.
  actionCompleted = true;
  return {};
}

// Swaps the reward amount for a check that fills in after a short wait. `Reset` undoes both for
// the next opening.
void CanvasRegularLevelEnd::OnRegularRewardsReturn() const {
  TweenFill(hintCheckmark, 1, kCheckmarkSeconds).Delay(kCheckmarkSeconds);
  rewardAmount->GetNode().Parent()->SetActive(false);
}

void CanvasRegularLevelEnd::OnOpenStart(MenuName /*menuName*/) {
  // These two buttons are left out of the screen's own opening, because `MoveFinalButtons` brings
  // them in later. A transition still running is killed first, so that it does not work against
  // the exit.
  for (const ButtonName name : {ButtonName::RegularPlay, ButtonName::ButtonHomeCircle}) {
    AddOpenException(Button(name).GetUITransition());
    Button(name).GetUITransition()->KillTween();
    UIManager::Instance->ExitButton(CanvasName::RegularLevelEnd, name, false);
  }
  // Has to come before the routines. `SetSliderAndDecideChest` may set `actionCompleted`, and
  // clearing it afterwards would leave `MoveFinalButtons` waiting for good.
  Reset();
  StartRoutine(SetSliderAndDecideChest());
  StartRoutine(MoveDuplicatedLevel());
  UpdateLevelCount(LevelListMechanism::Instance->isChanged);
  DecideCheerText();
  StartRoutine(MoveFinalButtons());
}

void CanvasRegularLevelEnd::Reset() {
  actionCompleted = false;
  isClosingStarted = false;
  duplicatedLevelFinalTransform->Child(0).SetActive(false);
  playButtonParticle->SetActive(false);
  rewardAmount->GetNode().Parent()->SetActive(true);
  rewardAmount->SetText(fmt::format("x{}", CanvasRewards::GetCurrentRegularRewardAmount()));
  Tween::KillAll(hintCheckmark);
  hintCheckmark->SetFillAmount(0);
  difficultyTag->SetActive(false);
}

Routine CanvasRegularLevelEnd::SetSliderAndDecideChest() {
  const ChestProgress chest = CanvasRewards::GetRegularRewardProgression(UserData::RegularLevel());
  willChestOpen = chest.IsFull();
  // Decided before the first wait but called only after the bar's pulse, so the panel or popup
  // does not cover the movement.
  const Callback action = DecideAction();
  progressionSlider->SetRange(0, static_cast<float>(chest.target));
  // The progress already includes this win, so the bar starts one step back. At 3 of 5 it shows
  // 2/5, waits half a second and then fills to 3/5.
  progressionSlider->SetValue(static_cast<float>(chest.current) - 1);
  UpdateProgressionText(chest.current - 1, chest.target);

  co_await TweenValue(progressionSlider, static_cast<float>(chest.current), kBarSeconds).Delay(kBarDelay);
  UpdateProgressionText(chest.current, chest.target);
  co_await Tween::Sequence(this).Append(ScaleProgression(kPulseScale)).Append(ScaleProgression(1));
  if (!DifficultyKey().empty()) co_await WaitSeconds(kHardLevelDelay);
  CallIfSet(action);
}

void CanvasRegularLevelEnd::UpdateProgressionText(int current, int target) const {
  for (const auto& label : {progressionText, progressionTextWithMask}) {
    label->SetText(fmt::format("{}/{}", current, target));
  }
}

Tween CanvasRegularLevelEnd::ScaleProgression(float endScale) const {
  // The icon takes part only when the chest will open. Otherwise it is scaled to 1, which leaves
  // the timing unchanged while just the two texts pulse.
  return Tween::Sequence(hintIcon)
      .Join(Tween::Scale(hintIcon, willChestOpen ? endScale : 1, kPulseSeconds))
      .Join(Tween::Scale(progressionText->GetNode(), endScale, kPulseSeconds))
      .Join(Tween::Scale(progressionTextWithMask->GetNode(), endScale, kPulseSeconds));
}

Routine CanvasRegularLevelEnd::MoveDuplicatedLevel() {
  // How large a picture is on the canvas depends on the screen, so it is scaled to its place as it slides.
  const Rect place = RectOf(*duplicatedLevelFinalTransform).WorldBounds();
  Node& picture = duplicatedLevel->Child(0);
  // The scale is the ratio of the widths: a place 6 units wide and a picture 12 wide give 0.5.
  // Only y is moved, so the picture keeps its x.
  Tween::Scale(picture, place.width / PlayField::kPictureSize.x, kSlideSeconds).Ease(Ease::InOutSine);
  co_await Tween::Move(picture, Axis::Y, place.Center().y, kSlideSeconds).Ease(Ease::InOutSine);
  ShowFrame();
}

void CanvasRegularLevelEnd::ShowFrame() const {
  Node& frame = duplicatedLevelFinalTransform->Child(0);
  frame.SetActive(true);
  frame.SetLocalScale(kFrameStartScale);
  Tween::Scale(frame, 1, kFrameSeconds).Ease(Ease::OutBack);

  const std::string key = DifficultyKey();
  auto& rim = frame.Require<Outline>();
  // The frame is reused for each win, so the rim has to be switched off again after a difficult
  // level.
  rim.SetEnabled(!key.empty());
  if (key.empty()) return;

  rim.SetColor(UIResources::Instance->UIColors.at(UIColor::R200));
  RectTransform& tag = RectOf(*difficultyTag);
  // The tag is still inactive here, because `Reset` switched it off, so the search has to include
  // inactive nodes.
  difficultyTag->GetInChildren<Label>(Inactive::Include)->SetText(SDKManager::Localization::GetText(key));
  difficultyTag->SetActive(true);
  // Starts at y = 0 on every opening and rises by the tag's own height; x keeps its value from the
  // layout.
  tag.SetAnchoredPosition({tag.AnchoredPosition().x, 0});
  TweenAnchoredPosition(tag, Axis::Y, tag.Size().y, kTagSeconds).Ease(Ease::InOutSine);
}

// `isChanged` makes the win count as a regular one even though the explorer list may be active by
// now. The counter has already advanced and is zero-based, so it equals the number of the level
// just won: after level 7 it holds 7, and no 1 is added.
void CanvasRegularLevelEnd::UpdateLevelCount(bool isChanged) const {
  const bool wasRegular = isChanged || !LevelListMechanism::Instance->IsExploring();
  const std::string pattern = SDKManager::Localization::GetText(wasRegular ? "LevelCompleted" : "StageCompleted");
  const int number = wasRegular ? UserData::RegularLevel() : UserData::ExplorerLevel();
  levelCompletedText->SetText(Replace(pattern, "XX", std::to_string(number)));
}

void CanvasRegularLevelEnd::DecideCheerText() const {
  // Keeps the key between Cheer1 and Cheer3: five lives give Cheer3 and zero gives Cheer1. With a
  // text version of 0, the lives do not matter and Cheer3 is used.
  const int lives = std::clamp(GameplayManager::Instance->GetCurrentHealth(), 1, kBestCheer);
  const int cheer = *GameData::PEXO_cheer_text_version != 0 ? lives : kBestCheer;
  cheerText->SetText(SDKManager::Localization::GetText(fmt::format("Cheer{}", cheer)));
}

Routine CanvasRegularLevelEnd::MoveFinalButtons() {
  co_await WaitUntil([this] { return actionCompleted; });
  co_await WaitSeconds(kFinalButtonsDelay);
  // After a change of list no buttons come in. The screen stays 0.8 seconds in all after the
  // action and then goes to the main menu.
  if (LevelListMechanism::Instance->isChanged) {
    co_await WaitSeconds(kFinalButtonsDelay);
    // The player may be on the way there already, through the settings.
    GameManager& game = *GameManager::Instance;
    if (game.GetGameStatus() == GameStatus::LevelSuccess) game.SetGameStatus(GameStatus::MainMenu);
    co_return;
  }
  UIManager& ui = *UIManager::Instance;
  ui.EnterButton(CanvasName::TopArea, ButtonName::OpenSettings);
  ui.EnterButton(CanvasName::RegularLevelEnd, ButtonName::ButtonHomeCircle);
  ui.EnterButton(CanvasName::RegularLevelEnd, ButtonName::RegularPlay, 1, UIManager::kNotLifted, [this] {
    const bool offersLevel = Button(ButtonName::RegularPlay).GetRegularPlayState() == RegularPlayState::LevelX;
    // This runs when the button has arrived, outside the routine, so `StopAllRoutines` does not
    // hold it back. Without the flag, the particles could come on again after `OnCloseStart` has
    // switched them off.
    if (offersLevel && !isClosingStarted) playButtonParticle->SetActive(true);
  });
}

void CanvasRegularLevelEnd::OnCloseStart() {
  StopAllRoutines();
  isClosingStarted = true;
  // Cleared only now, because `UpdateLevelCount` and `MoveFinalButtons` read it while the screen
  // is open. If it stayed set, the next win would also lead to the main menu.
  LevelListMechanism::Instance->isChanged = false;
  playButtonParticle->SetActive(false);
  GameplayManager::Instance->HideActiveLevel();
}

void CanvasRegularLevelEnd::OnCloseComplete(Callback /*callback*/) {
  if (duplicatedLevel) duplicatedLevel->DestroyNow();
}

}  // namespace Glimmet::Pexo

/*
 * Spends hints, keeps the button's look and badge in step with the balance, and nudges a player
 * who is stuck. A click spends a hint and shows it, or asks for an ad whose reward comes back
 * through GiveReward. The balance lives in UserData, and changes made here end in UpdateHint,
 * which reads it again. The nudge runs from Update, which sleeps between checks and is woken by a
 * change of game status.
 */
#include "game/core/buttons/button_hint.h"

#include "engine/base/engine_log.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/actions.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/ui/controls/notif_circle.h"
#include "game/ui/controls/rewarded.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/theme/ui_resolver.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kNudgeAfterSeconds = 25;
constexpr double kLookAheadSeconds = 0.5;
constexpr float kFlashSeconds = 0.4f;
constexpr float kTiltDegrees = 7;
constexpr float kTiltSeconds = 0.2f;
constexpr float kWobbleSeconds = 0.8f;

GameStatus Status() {
  return GameManager::Instance->GetGameStatus();
}

}  // namespace

// The cast is to a reference, so a button of another type under this name throws std::bad_cast.
ButtonHint& ButtonHint::Get() {
  return dynamic_cast<ButtonHint&>(
      UIManager::Instance->GetUIButtonFromCanvas(CanvasName::BottomArea, ButtonName::Hint));
}

bool ButtonHint::AdditionalClickableConditions() const {
  return Status() == GameStatus::Gameplay;
}

void ButtonHint::ShowHint() {
  if (!TutorialManager::IsTutorialLevel()) {
    if (UserData::GetHintAmount() <= 0) {
      AudioManager::Instance->PlaySound(SoundName::ButtonClick);
      rewarded->ShowRewarded(buttonName, {});
      return;
    }
    // The hint is paid for before it is shown. The tutorial level skips both this and the balance
    // check.
    RemoveHint(1, GameCurrencyChangeReason::hint, true);
  }
  GameplayManager::Instance->ShowHint();
}

void ButtonHint::GiveReward() {
  AddHint(1, GameCurrencyChangeReason::hintRewarded, true);
  // From a balance of 0 the reward makes it 1 and ShowHint takes it back to 0, so both changes are
  // recorded with their own reasons.
  ShowHint();
}

void ButtonHint::AddHint(int amount, GameCurrencyChangeReason reason, bool anim, Callback callback) {
  UserData::AddHint(amount, reason);
  UpdateHint(anim, std::move(callback));
}

void ButtonHint::RemoveHint(int amount, GameCurrencyChangeReason reason, bool anim, Callback callback) {
  UserData::RemoveHint(amount, reason);
  UpdateHint(anim, std::move(callback));
}

void ButtonHint::UpdateHint(bool animate, Callback callback) {
  ChooseHintState();
  notifCircle->SetCount(UserData::GetHintAmount(), animate, std::move(callback));
}

void ButtonHint::ChooseHintState() {
  // The order of the tests matters: the tutorial wins over the balance, and the balance over the
  // game status. The ad is offered only with no hints left and a level under way.
  if (TutorialManager::IsTutorialLevel()) return SetHintState(HintState::Unlimited);
  if (UserData::GetHintAmount() > 0) return SetHintState(HintState::Limited);
  switch (Status()) {
    case GameStatus::Gameplay:
    case GameStatus::Transition:
    case GameStatus::LevelPaused:
      return SetHintState(HintState::WithRewarded);
    case GameStatus::LevelFail:
    case GameStatus::LevelSuccess:
    case GameStatus::MainMenu:
      return SetHintState(HintState::DummyBlank);
    case GameStatus::Preload:
      // The look stays as it was. With hints in hand or on the tutorial level this case is not
      // reached.
      return EngineLog::Error("This game status is not handled for hint button!");
  }
}

void ButtonHint::OnEnable() {
  NamedButton::OnEnable();
  Subscribe<&ButtonHint::OnStatusChanged>(Actions::OnGameStatusChanged);
  ResumeUpdates();
}

void ButtonHint::Update() {
  // Out of play it waits for the status to change.
  if (Status() != GameStatus::Gameplay) return PauseUpdates();
  GameplayManager& play = *GameplayManager::Instance;
  const auto now = static_cast<float>(Time::Elapsed());
  const bool isStuck = now - play.lastFoundTime > kNudgeAfterSeconds;
  // A find only moves the nudge later; the last frames before it are looked at each, as the clock is a float here.
  const double wake = double{play.lastFoundTime} + kNudgeAfterSeconds - kLookAheadSeconds;
  // After a find at 100 seconds it sleeps until 124.5 and then checks each frame until the clock
  // has passed 125. If another find came at 120, it wakes at 124.5, sees the new time and sleeps
  // on until 144.5.
  if (!isStuck && !Time::HasReached(wake)) return PauseUpdatesUntil(wake);
  // There is no pause here, so a nudge held back by an active hint is tried again on the next
  // frame.
  if (!isStuck || play.IsHintActive() || TutorialManager::IsTutorialLevel()) return;
  // The nudge counts as a find, or it would start again on every frame. A player who stays stuck
  // is nudged about every 25 seconds. The field belongs to GameplayManager, so its other readers
  // see this time too.
  play.lastFoundTime = now;
  Animate();
}

void ButtonHint::Animate() const {
  const UIResources& theme = *UIResources::Instance;
  const auto& resolver = icon->GetNode().Require<UIResolver>();
  // Taken from the theme and not from the icon's present colour, so the flash ends on the right
  // one for light or dark mode.
  const Color resting = theme.ColorOf({resolver.lightModeColor, resolver.darkModeColor});
  Tween::Sequence(icon)
      .Append(TweenColor(icon, theme.UIColors.at(UIColor::Y), kFlashSeconds).Ease(Ease::OutSine))
      .Append(TweenColor(icon, resting, kFlashSeconds).Ease(Ease::InSine));
  // Runs alongside the flash: the colour takes 0.8 seconds in all and the tilt 1 second. Both end
  // at rest, ready for the next nudge.
  Tween::Sequence(icon)
      .Append(Tween::Rotate(icon->GetNode(), {0, 0, kTiltDegrees}, kTiltSeconds))
      .Append(Tween::Rotate(icon->GetNode(), Vec3(0), kWobbleSeconds).Ease(Ease::OutElastic));
}

ButtonHint& AddButtonHint(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonHint>(parent, "Hint", place);
  Node& face = DressRound(button, kOrangeTone);
  // The nudge tints the icon, which shows better on a white disc than on the bulb's own colours.
  button.icon = AddThemedImage(face, "Icon", Place::Stretch(Insets::All(15)), "circle", Palette::kWhite);
  // As a child of the icon the bulb tilts along with the disc.
  AddArt(button.icon->GetNode(), "Bulb", Place::Stretch(Insets::All(8)), "bulb");
  AddBadge(button);
  button.GetNode().Add<Rewarded>();
  return button;
}

}  // namespace Glimmet::Pexo

/*
 * Counts how long the player has gone without a touch and fades in a support button once the limit
 * for the current place in the game is reached. Update does the counting, restarts it on a touch
 * or a change of place, and then calls Rest, which pauses further updates until input or until the
 * button is due. Events for status, scene and remote record wake it again. The idle time, the
 * moment it was last counted up to, and the activated and placed flags are shared by these steps,
 * so RefreshTime resets them together.
 */
#include "game/services/support/extra_support_button_controller.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/services/sdk_manager.h"
#include "game/services/support/support_mail_controller.h"
#include "game/ui/base/ui_transition.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/kit/button_looks.h"

namespace Glimmet::Pexo {
namespace {

constexpr Ease TransitionEase = Ease::InOutCubic;
// Slightly below 9:16, which is 0.5625, so a 1080 by 1920 screen counts as wide and gets the lift,
// while 1080 by 2340, about 0.46, does not.
constexpr float kWideScreenAspect = 0.56f;
constexpr float kWideScreenLift = 120;
constexpr float kPressedOutlineY = -4;

}  // namespace

float ExtraSupportButtonController::PassiveTimeOf(const ExtraSupportButtonProps& props, PlaceInGame place) {
  switch (place) {
    case PlaceInGame::NotDetermined:
      return props.notDeterminedPassiveTime;
    case PlaceInGame::Transition:
      return props.transitionPassiveTime;
    case PlaceInGame::Preload:
      return props.preloadPassiveTime;
    case PlaceInGame::MainMenu:
      return props.mainMenuPassiveTime;
    case PlaceInGame::Gameplay:
      return props.gameplayPassiveTime;
    case PlaceInGame::LevelPaused:
      return props.levelPausedPassiveTime;
    case PlaceInGame::LevelFail:
      return props.levelFailPassiveTime;
    case PlaceInGame::LevelSuccess:
      return props.levelSuccessPassiveTime;
  }
  // Reached only by a value outside the enum; 0 makes Update treat such a place as one where the
  // button never shows.
  return 0;
}

PlaceInGame ExtraSupportButtonController::DeterminePlaceInGame() {
  try {
    // The first scene counts as preload whatever the game's status says, so this test comes first.
    if (Scenes::Active().buildIndex == 0) return PlaceInGame::Preload;
    if (!GameManager::Instance) return PlaceInGame::NotDetermined;
    // The shift by one skips NotDetermined, so the values of GameStatus must keep the same order
    // as the rest of PlaceInGame. A status inserted or moved in only one of the two enums would
    // silently select the wrong idle time.
    return static_cast<PlaceInGame>(static_cast<int>(GameManager::Instance->GetGameStatus()) + 1);
  } catch (const std::exception&) {
    return PlaceInGame::NotDetermined;
  }
}

void ExtraSupportButtonController::OnCreate() {
  Instance = this;
  try {
    const Vec2 size = Screen::Size();
    // The height is tested first to avoid dividing by zero while the screen has no size.
    if (size.y > 0 && size.x / size.y > kWideScreenAspect) {
      RectTransform& rect = RectOf(*supportButton);
      rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, kWideScreenLift));
    }
  } catch (const std::exception&) {
    // The button keeps its place.
  }
}

void ExtraSupportButtonController::OnEnable() {
  Subscribe<&ExtraSupportButtonController::OnStatusChanged>(Actions::OnGameStatusChanged);
  Subscribe<&ExtraSupportButtonController::OnSceneChanged>(Scenes::OnLoaded);
  Subscribe<&ExtraSupportButtonController::OnSceneChanged>(Scenes::OnUnloaded);
  // Without these events a paused controller would notice a new status, scene or record only at
  // the next touch or when its old time ran out.
  Subscribe<&ExtraSupportButtonController::OnRecordFetched>(SDKManager::Actions::OnRemoteConfigFetched);
  ResumeUpdates();
}

void ExtraSupportButtonController::Update() {
  try {
    const ExtraSupportButtonProps& props = *GameData::PEXO_extra_support_button_props;
    if (!props.activationStatus) {
      // With no counting mark, Rest sets no timed wake-up, and the time spent switched off is not
      // added to the idle time later.
      countedUntil.reset();
      return Rest();
    }
    const PlaceInGame place = DeterminePlaceInGame();
    maxPassiveTime = PassiveTimeOf(props, place);
    if (maxPassiveTime == -1 || maxPassiveTime == 0) {
      countedUntil.reset();
      return Rest();
    }
    // Idle time is not carried from one place to another, so the count starts again under the new
    // place's limit.
    if (place != lastPlaceInGame) {
      Logger::Log(fmt::format("Refresh due to changedStatus. Old Status:{} New Status : {}", lastPlaceInGame, place),
                  LogTopic::INFO);
      lastPlaceInGame = place;
      RefreshTime();
    }
    try {
      if (!isActivated) {
        // Touches are handled before counting, because a touch clears the idle time and its mark;
        // this frame then adds only its own delta.
        TestForTouches();
        // The frames that it rested through since were idle ones, each counted as this one is.
        userPassiveTime += countedUntil ? static_cast<float>(Time::Elapsed() - *countedUntil) : Time::Delta();
        countedUntil = Time::Elapsed();
        if (userPassiveTime >= maxPassiveTime) Activate();
      }
    } catch (const std::exception&) {
      // A frame without counting.
      countedUntil.reset();
    }
    try {
      // Tried in the same frame as the activation and, if no settings button is found, again on
      // each later frame, since Rest does not pause until it succeeds.
      if (isActivated && !isFoundPosition) PlaceBesideSettings();
    } catch (const std::exception&) {
      // It is placed on a later frame.
    }
    Rest();
  } catch (const std::exception&) {
    Logger::LogError("Update Exception", LogTopic::INFO);
  }
}

void ExtraSupportButtonController::Rest() {
  // Until the game has a status, the place in the game changes without an event.
  const PlaceInGame place = DeterminePlaceInGame();
  if (place == PlaceInGame::Preload || place == PlaceInGame::NotDetermined) return;
  if (isActivated && !isFoundPosition) return;
  PauseUpdatesUntilInput();
  // With a limit of 20, 5 seconds already counted and the mark at 100, the wake-up is set for 115.
  // The frame at that time adds the missing 15 and reaches 20, so the button shows without any
  // updates in between.
  if (!isActivated && countedUntil) PauseUpdatesUntil(*countedUntil + (maxPassiveTime - userPassiveTime));
}

void ExtraSupportButtonController::TestForTouches() {
  // The touch count stays above zero while a finger is held down, so a long press keeps the player
  // from counting as idle.
  if (Input::GetMouseButtonDown() || Input::TouchCount() > 0) HandleTouch();
}

void ExtraSupportButtonController::HandleTouch() {
  try {
    // Once the button is showing, touches leave it alone, otherwise the tap meant for it would
    // hide it first.
    if (!GameData::PEXO_extra_support_button_props->activationStatus || isActivated) return;
    const GameStatus status = GameManager::Instance->GetGameStatus();
    if (status == GameStatus::Preload || status == GameStatus::Transition) return;
    RefreshTime();
    Logger::Log("Refreshed with click", LogTopic::INFO);
  } catch (const std::exception&) {
    Logger::LogError("OnMouseDown Exception", LogTopic::INFO);
  }
}

void ExtraSupportButtonController::PlaceBesideSettings() {
  const Ref<ButtonSettingsOpen> settings = GetNode().GetInChildren<ButtonSettingsOpen>(Inactive::Include);
  // The placed flag stays false here, which is what makes Update try again.
  if (!settings) return;
  // Measured from the settings button's lower-left corner where it rests on this screen, so that the support button's
  // middle lands level with the settings button's, `distancefromSettingsButton` away, even while it still flies in.
  const RectTransform& settingsRect = RectOf(settings->GetNode());
  // A settings button with a transition may be off its resting place at this moment, so its home
  // position is preferred to its current one.
  const auto transition = settings->GetNode().Get<UITransition>();
  const Vec2 home = transition ? transition->HomePosition() : settingsRect.AnchoredPosition();
  const Vec2 corner = home - settingsRect.Size() / 2.0f;
  // For a settings button of 100 by 100 at home (-100, -100), the corner is (-150, -150). Adding
  // the distance (-145, 0) and half the size gives (-245, -100), which is level with it and 145 to
  // its left.
  RectOf(*supportButton).SetAnchoredPosition(corner + distancefromSettingsButton + settingsRect.Size() / 2.0f);
  isFoundPosition = true;
}

void ExtraSupportButtonController::RefreshTime() {
  if (isActivated) {
    Logger::Log("Support Button DeActivated", LogTopic::INFO);
    Fade(false, [this] {
      canvasGroup->SetAlpha(0);
      supportButton->SetActive(false);
    });
  }
  isActivated = false;
  // The settings button rests elsewhere on some screens, so the button is placed again each time it shows.
  isFoundPosition = false;
  userPassiveTime = 0;
  // A mark left over from before the reset would add the time before the touch to the new count.
  countedUntil.reset();
  supportButton->SetActive(false);
}

void ExtraSupportButtonController::Activate() {
  isActivated = true;
  // Made transparent before it is switched on, so that it does not flash at full strength before
  // the fade.
  canvasGroup->SetAlpha(0);
  supportButton->SetActive(true);
  Fade(true, [this] { canvasGroup->SetAlpha(1); });
  Logger::Log("Support Button Activated", LogTopic::INFO);
}

void ExtraSupportButtonController::Fade(bool enter, Callback completion) {
  try {
    // Ends a fade that is still running, so that two tweens do not pull the same alpha in
    // different directions.
    Tween::KillAll(canvasGroup);
    TweenAlpha(canvasGroup, enter ? 1 : 0, TransitionTime).Ease(TransitionEase).OnComplete(std::move(completion));
  } catch (const std::exception&) {
    // The button shows or hides without the fade.
  }
}

void ExtraSupportButtonController::OnclickSupportButton() {
  // The tag is passed to the log upload and also stands before the log's name in the mail, which
  // ties the two together.
  if (SupportMailController::Instance) SupportMailController::Instance->OnClickSupportButton("Extra_");
}

void ExtraSupportButtonController::OnPress() {
  // Only the height changes; OnRelease sets it back to 0, so the outline has to rest at 0.
  outline->GetRect().SetAnchoredPosition({outline->GetRect().AnchoredPosition().x, kPressedOutlineY});
}

void ExtraSupportButtonController::OnRelease() {
  outline->GetRect().SetAnchoredPosition({outline->GetRect().AnchoredPosition().x, 0});
}

void ButtonExtraSupport::OnClick() {
  if (ExtraSupportButtonController::Instance) ExtraSupportButtonController::Instance->OnclickSupportButton();
}

void ButtonExtraSupport::OnPointerDown(const PointerEvent& event) {
  // The base class keeps its own press handling; the controller only adds the movement of the
  // outline.
  UIButton::OnPointerDown(event);
  if (ExtraSupportButtonController::Instance) ExtraSupportButtonController::Instance->OnPress();
}

void ButtonExtraSupport::OnPointerUp(const PointerEvent& event) {
  UIButton::OnPointerUp(event);
  if (ExtraSupportButtonController::Instance) ExtraSupportButtonController::Instance->OnRelease();
}

ExtraSupportButtonController& AddExtraSupportButton(Node& canvas, Node& content) {
  const Place place = Place::TopRight({-220, -100}, kRoundButtonSize).Centered();
  auto& button = AddButton<ButtonExtraSupport>(content, "ExtraSupport", place);
  Node& node = button.GetNode();
  // The group sits on the button's own node, so one alpha value fades the lip, outline and icon
  // together.
  auto& group = node.Add<CanvasGroup>();
  AddThemedImage(node, "Lip", Place::Stretch({.top = 12, .bottom = -12}), "circle", Palette::kSurfaceLip);
  Image& outline = AddThemedImage(node, "Outline", Place::Stretch(), "circle", Palette::kSurface);
  AddThemedImage(outline.GetNode(), "Icon", Place::Center(Vec2(60)), "icon_mail", Palette::kAccent);
  node.SetActive(false);

  // The controller lives on the canvas because the button's node is inactive most of the time, and
  // because it searches its own node's children for the settings button.
  auto& controller = canvas.Add<ExtraSupportButtonController>();
  controller.supportButton = node;
  controller.outline = outline;
  controller.canvasGroup = group;
  return controller;
}

}  // namespace Glimmet::Pexo

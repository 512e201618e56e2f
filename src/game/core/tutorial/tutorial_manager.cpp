/*
 * Runs the highlight, one at a time, and starts or stops the level's guide. Opening takes the
 * input away, raises the items, fills the panel and sets the flags that Update then watches for a
 * tap, a timeout or a request to close. Closing fades the panel first, and only afterwards puts
 * the items back, clears isTutorialActive and returns the input. That flag is what callbacks and
 * the guide's stages wait on, so it has to stay set through the whole fade.
 */
#include "game/core/tutorial/tutorial_manager.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/effects/effect_controller.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/canvases/canvas_tutorial.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// For this long a new highlight ignores taps, so that it is not dismissed unread.
constexpr float kHighlightCooldownTime = 0.6f;
/// From the arrow's tip to the middle of the text, in world units.
constexpr float kTextDistance = 5;
constexpr float kArrowSwing = 10;
constexpr float kArrowSwingSeconds = 1;
/// With this many finds the zoom stage is next, which hands out the level's input itself.
constexpr int kFindsBeforeZoomStage = 3;

Routine AllowButtonsAfterCooldown() {
  co_await WaitSeconds(kHighlightCooldownTime);
  UIButton::SetGlobalInput(true);
}

Routine GiveControlBack() {
  co_await NextFrame();
  // The frame's wait leaves room for whatever follows the close to open another highlight, which
  // the check of isTutorialActive then notices.
  GameplayManager& gameplay = *GameplayManager::Instance;
  if (TutorialManager::IsTutorialLevel() && gameplay.GetFoundDiffCount() == kFindsBeforeZoomStage) co_return;
  // A highlight that opened meanwhile keeps the level's input until it closes in turn.
  if (!TutorialManager::Instance->isTutorialActive) gameplay.EnableControl();
}

std::optional<float> DegreesOf(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return 180;
    case Direction::Right:
      return 0;
    case Direction::Up:
      return 90;
    case Direction::Down:
      return -90;
    case Direction::Center:
      break;
  }
  // Center has no angle, and the arrow then keeps the rotation it had.
  return std::nullopt;
}

}  // namespace

bool TutorialManager::IsTutorialLevel() {
  // Regular levels count from 0, so this is the first one, and only in the regular mode.
  return UserData::RegularLevel() == 0 && GameManager::Instance->GetGameMode() == GameMode::Regular;
}

void TutorialManager::OnEnable() {
  Subscribe<&TutorialManager::StatusChanged>(Actions::OnGameStatusChanged);
}

void TutorialManager::Start() {
  canvasTutorial = UIManager::Instance->GetCanvas<CanvasTutorial>(CanvasName::Tutorial);
}

void TutorialManager::OnLevelInitializeStart() {
  if (!IsTutorialLevel()) return;
  // Ends a guide that still runs from an earlier setup, since two guides would hand out the same
  // input against each other. It also drops the manager's other waiting routines.
  StopAllRoutines();
  hasGuided = true;
  sequence = StartRoutine(Guide());
}

void TutorialManager::StatusChanged(GameStatus status) {
  const bool isInterrupted = status == GameStatus::LevelPaused || status == GameStatus::LevelFail;
  const bool isOver = status == GameStatus::LevelSuccess || status == GameStatus::MainMenu;
  // A pause or a fail hides the hands but leaves the guide waiting where it is; only a win or the
  // main menu stops it.
  if (isInterrupted || isOver) CloseHands();
  if (!isOver) return;
  // The guide's first stage switches the buttons off, and stopping it halfway would otherwise
  // leave them off.
  if (hasGuided) UIButton::SetGlobalInput(true);
  sequence.Stop();
  EffectController::Instance->effectHint->CloseHintEffect();
}

void TutorialManager::OpenHighlightTutorial(const std::vector<Ref<Node>>& highlightedItems,
                                            const std::string& tutorialText, bool _onTapClose, Vec3 position,
                                            Direction direction, bool panelUp, Callback callback, float timeOut,
                                            bool isSprite) {
  UIButton::SetGlobalInput(false);
  if (!isSprite) GameplayManager::Instance->DisableControl();
  // Items of a highlight that this one replaces go back under the dim, rather than stay raised for good.
  raisedItems.RestoreAll();
  for (const Ref<Node>& item : highlightedItems) raisedItems.Raise(*item);

  Node& textHolder = *canvasTutorial->textHolder;
  textHolder.GetInChildren<Label>(Inactive::Include)->SetText(tutorialText);
  textHolder.SetPosition({0, position.y + (panelUp ? kTextDistance : -kTextDistance), 0});
  canvasTutorial->arrow->SetActive(!isSprite);
  if (!isSprite) PlaceArrow(position, direction);

  // Tells a close whose fade is still running that its panel has been taken over, so its callback
  // leaves this highlight alone.
  isClosing = false;
  UIManager::Instance->OpenPanel(PanelName::Tutorial);
  StartRoutine(AllowButtonsAfterCooldown());

  onTapClose = _onTapClose;
  // The default timeOut of -1 never counts down, nor does a positive one on a highlight that taps
  // do not close.
  isTimeOut = onTapClose && timeOut > 0;
  timeOutTime = timeOut;
  highlightCooldown = 0;
  canCloseTutorial = false;
  isTutorialActive = true;
  ResumeUpdates();
  // It must start after isTutorialActive is set, or its wait would be over at once. The callback
  // of a replaced highlight is still waiting too, and runs when this one closes.
  StartRoutine(CallWhenClosed(std::move(callback)));
}

void TutorialManager::PlaceArrow(Vec3 position, Direction direction) const {
  Node& arrow = *canvasTutorial->arrow;
  arrow.SetPosition(position);
  if (const auto degrees = DegreesOf(direction)) arrow.SetLocalRotation({0, 0, *degrees});

  Node& graphic = arrow.Child(0);
  // The swing loops forever, so the former one has to end before a new one starts on the same
  // node.
  Tween::KillAll(graphic);
  graphic.SetLocalPosition({-kArrowSwing, 0, 0});
  Tween::LocalMove(graphic, Axis::X, kArrowSwing, kArrowSwingSeconds)
      .Ease(Ease::InOutSine)
      .Delay(kArrowSwingSeconds)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

Vec3 TutorialManager::ArrowTipFor(const Node& item, Direction direction) {
  const RectTransform& rect = item.Require<RectTransform>();
  const Rect bounds = rect.WorldBounds();
  // Turns the rect's own units into world units. If a rect 100 units high measures 2 in the world,
  // one unit is 0.02 and the swing of 10 becomes 0.2, which is how far from the edge the arrow is
  // placed.
  const float worldPerUnit = bounds.height / rect.LocalRect().height;
  // Any direction but Down is treated as pointing up from below the item.
  const bool isAbove = direction == Direction::Down;
  const float edge = isAbove ? bounds.Max().y : bounds.Min().y;
  const float swing = kArrowSwing * worldPerUnit;
  return {bounds.Center().x, isAbove ? edge + swing : edge - swing, item.Position().z};
}

void TutorialManager::Update() {
  // Between highlights there is nothing to count down or to close.
  if (!isTutorialActive) return PauseUpdates();
  highlightCooldown += Time::Delta();
  if (isTimeOut) timeOutTime -= Time::Delta();
  const bool isTapped = onTapClose && Input::GetMouseButtonUp() && highlightCooldown > kHighlightCooldownTime;
  if (canCloseTutorial || isTapped || (isTimeOut && timeOutTime < 0)) CloseHighlightTutorial();
}

void TutorialManager::CloseHighlightTutorial() {
  isTimeOut = false;
  canCloseTutorial = false;
  // A tap during the fade gets here again, and must not close the panel a second time.
  if (std::exchange(isClosing, true)) return;
  UIManager::Instance->ClosePanel(PanelName::Tutorial, [this] {
    // Another highlight may have taken the panel over while it faded.
    if (isClosing) OnHighlightClosed();
  });
}

void TutorialManager::OnHighlightClosed() {
  isClosing = false;
  // Lets CallWhenClosed and the stages that wait for the close go on.
  isTutorialActive = false;
  raisedItems.RestoreAll();
  Tween::KillAll(canvasTutorial->arrow->Child(0));
  StartRoutine(GiveControlBack());
}

Routine TutorialManager::CallWhenClosed(Callback callback) const {
  co_await WaitUntil([this] { return !isTutorialActive; });
  CallIfSet(callback);
}

TutorialManager& AddTutorialManager(Node& parent) {
  Node& node = parent.AddChild("Tutorial");
  TutorialManager& tutorial = node.Add<TutorialManager>();
  tutorial.hands = AddTutorialHands(node);
  return tutorial;
}

}  // namespace Glimmet::Pexo

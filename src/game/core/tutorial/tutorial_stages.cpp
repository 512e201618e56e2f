// The guide through the first level: ordinary play, steered by handing out its input and by setting the hint, under
// which only the hinted difference counts and a miss costs nothing.

#include "engine/physics/polygon_collider.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/touch/zoom_handler.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/model/play_field.h"
#include "game/services/sdk_manager.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// Which find each stage teaches, as a place in the level's list of differences.
constexpr int kZoomFind = 3;
// Places count from 0, so this is the fifth difference.
constexpr int kHintFind = 4;

constexpr float kHitAreaScale = 1.25f;
constexpr float kBreathSeconds = 0.5f;
constexpr float kHandDelaySeconds = 0.25f;
constexpr float kAfterFindSeconds = 1;
constexpr float kPinchSeconds = 0.2f;
constexpr float kCentringSeconds = 0.2f;
constexpr float kAnswersHighlightSeconds = 8;
constexpr float kIdleSeconds = 25;

/// From what is pointed at to the hand or the arrow, in world units.
constexpr float kHandDrop = 2.5f;
constexpr float kWideHandShift = 0.35f;
constexpr float kNarrowHandShift = 0.2f;
constexpr Vec3 kZoomHandOffset{1.25f, -1.75f, 0};
constexpr Vec3 kHintHandOffset{2.3f, -1.8f, 0};
constexpr Vec3 kHintHandRotation{0, 0, 45};

GameplayManager& Gameplay() {
  return *GameplayManager::Instance;
}

int Found() {
  return Gameplay().GetFoundDiffCount();
}

bool IsSolved() {
  return Found() >= Gameplay().GetDifferenceCount();
}

const Difference& DifferenceAt(int place) {
  // The place counts along the differences chosen for play, and `at` throws when the level has no
  // such place.
  return *Gameplay().activeLevel->originalDifferences.at(place);
}

Wait UntilFound(int place) {
  // A place is found once the count has passed it: place 3 needs four finds. This relies on finds
  // being made in the order of the list, which the hint set for each stage sees to.
  return WaitUntil([place] { return Found() > place; });
}

Node& HintButton() {
  return UIManager::Instance->GetUIButtonFromCanvas(CanvasName::BottomArea, ButtonName::Hint).GetNode();
}

}  // namespace

Routine TutorialManager::Guide() {
  CloseHands();
  Gameplay().DisableControl();
  co_await WaitUntil(GameManager::IsPlaying);
  // A pinch from before would otherwise end the zoom stage's wait at once.
  Gameplay().GetZoomHandler().isZoomedThisSession = false;
  // The enlarging multiplies the scale that is there, so a second pass over the same colliders
  // would make it 1.25 times 1.25, about 1.56.
  if (std::exchange(isFirst, false)) EnlargeHitAreas();

  for (const auto stage :
       {&TutorialManager::FirstThreeDifferencesStage, &TutorialManager::ZoomStage, &TutorialManager::HintStage,
        &TutorialManager::AnswersStage, &TutorialManager::IdleHintStage}) {
    // A level with only three differences is over after the first stage; going on would ask for a
    // fourth place, and `at` would throw.
    if (IsSolved()) break;
    co_await (this->*stage)();
  }
}

Routine TutorialManager::FirstThreeDifferencesStage() {
  Gameplay().DisableControl();
  // The buttons stay off through this stage and the next. The highlight of the hint stage switches
  // them on after its cooldown, or StatusChanged does when the level ends sooner.
  UIButton::SetGlobalInput(false);
  // A resumed level goes on as if its last find had just been made.
  for (float pause = Found() == 0 ? kBreathSeconds : kAfterFindSeconds; Found() < kZoomFind && !IsSolved();
       pause = kAfterFindSeconds) {
    const int place = Found();
    // Set before the pause and before the hint shows, so that the hint and the hand below are
    // about the same difference.
    Gameplay().SetHintIndexForTutorial(DifferenceAt(place).Index());
    co_await WaitSeconds(pause);
    Gameplay().ShowHint();
    co_await WaitSeconds(kHandDelaySeconds);
    // Taps are let in only now that the hint is up, together with the hand that asks for one, and
    // are taken away again after the find.
    Gameplay().canClick = true;
    PointAt(DifferenceAt(place), place == 0 ? kWideHandShift : kNarrowHandShift);
    co_await UntilFound(place);
    CloseHands();
    Gameplay().DisableControl();
  }
  co_await WaitSeconds(kAfterFindSeconds);
}

Routine TutorialManager::ZoomStage() {
  // A resumed level may already have this find.
  if (Found() > kZoomFind) co_return;
  const Ref<ZoomHandler> zoom = Gameplay().GetZoomHandler();
  Gameplay().SetHintIndexForTutorial(DifferenceAt(kZoomFind).Index());
  hands->OpenZoomHand(DifferenceAt(kZoomFind).GetNode().Position() + kZoomHandOffset);
  Gameplay().EnableControl();
  // The player may also find the difference without zooming, and the wait must end then too.
  co_await WaitUntil([zoom] { return zoom->isZoomedThisSession || Found() > kZoomFind; });
  CloseHands();

  if (Found() == kZoomFind) co_await WaitSeconds(kPinchSeconds);
  // Asked again because the difference can be found during the short pause.
  if (Found() == kZoomFind) {
    Gameplay().canZoomAndDrag = false;
    // A zoom tween still running would pull the target away from the move below, and so would a
    // drag, which is why both are stopped first.
    zoom->KillAllTween();
    co_await NextFrame();
    // From the difference to the middle of the upper window. If the difference is 2 to the right
    // of the middle, x is -2 and the picture moves 2 to the left; the clamp may stop it short of
    // the middle.
    const Vec3 toCentre = Vec3(0, PlayField::kWindowOffset, 0) - DifferenceAt(kZoomFind).GetNode().Position();
    const Vec3 target = zoom->ClampPositionBasedOnScaleForTutorial(zoom->zoomTarget->Position() + toCentre);
    co_await Tween::Move(zoom->zoomTarget, target, kCentringSeconds);
    // The difference has moved with the picture, so its position is read afresh here rather than
    // before the move.
    PointAt(DifferenceAt(kZoomFind), kWideHandShift);
    Gameplay().canClick = true;
    co_await UntilFound(kZoomFind);
    CloseHands();
  }
  Gameplay().DisableControl();
  // The level's last find zooms out by itself, and a second zoom would cut off what follows that one.
  if (!IsSolved()) zoom->SmoothZoomOut({});
}

Routine TutorialManager::HintStage() {
  co_await WaitSeconds(kBreathSeconds);
  // Shared between this routine and the highlight's callback, so the callback still has something
  // to write to if the guide is stopped while it waits.
  const auto isExplained = std::make_shared<bool>(false);
  UIManager::Instance->EnterButton(CanvasName::BottomArea, ButtonName::Hint, 1, UIManager::kNotLifted, [=, this] {
    // The button's place is measured inside the callback, not when the stage starts, so the arrow
    // goes by where the button is when the highlight opens.
    OpenHighlightTutorial({HintButton()}, SDKManager::Localization::GetText("HintTutorial"), true,
                          ArrowTipFor(HintButton(), Direction::Down), Direction::Down, true,
                          [isExplained] { *isExplained = true; });
  });
  co_await WaitUntil([isExplained] { return *isExplained; });

  Gameplay().EnableControl();
  // Runs once a frame until the fifth find. The idle time adds up from the start of the stage.
  for (float idleSeconds = 0; Found() <= kHintFind; idleSeconds += Time::Delta()) {
    SuggestHint(idleSeconds);
    co_await EndOfFrame();
  }
  CloseHands();
}

Routine TutorialManager::AnswersStage() {
  co_await WaitSeconds(kBreathSeconds);
  // The player had the input meanwhile, and may have won or lost.
  co_await WaitUntil(GameManager::IsPlaying);
  UIManager& ui = *UIManager::Instance;
  Node& bar = ui.GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers);
  // Closes on a tap, or by itself after kAnswersHighlightSeconds.
  OpenHighlightTutorial({bar}, SDKManager::Localization::GetText("AnswersTutorialNoCount"), true,
                        ArrowTipFor(bar, Direction::Up), Direction::Up, false, {}, kAnswersHighlightSeconds);
  co_await WaitUntil([this] { return !isTutorialActive; });
  Gameplay().EnableControl();
  ui.EnterButton(CanvasName::TopArea, ButtonName::OpenSettings);
}

Routine TutorialManager::IdleHintStage() {
  while (!IsSolved()) {
    const int found = Found();
    // The idle time starts over with each find, so the hand comes back only after another full
    // wait of 25 seconds.
    for (float idleSeconds = 0; Found() == found; idleSeconds += Time::Delta()) {
      SuggestHint(idleSeconds);
      co_await EndOfFrame();
    }
    CloseHands();
  }
}

void TutorialManager::EnlargeHitAreas() {
  // Both copies take taps, so their hit areas have to grow alike.
  for (const auto& copy : {Gameplay().activeLevel->originalLevel, Gameplay().activeLevel->alternativeLevel}) {
    for (const auto& collider : copy->GetNode().GetAllInChildren<PolygonCollider>(Inactive::Include)) {
      collider->GetNode().SetLocalScale(collider->GetNode().LocalScale() * kHitAreaScale);
    }
  }
}

void TutorialManager::PointAt(const Difference& difference, float dx) const {
  hands->OpenTutorialHand(difference.GetNode().Position() + Vec3(dx, -kHandDrop, 0), Vec3(0), true);
}

/// Points at the hint button while a player who is stuck has no hint showing.
void TutorialManager::SuggestHint(float idleSeconds) const {
  if (Gameplay().IsHintActive()) {
    CloseHands();
  } else if (idleSeconds > kIdleSeconds && GameManager::IsPlaying() && !hands->IsPointing()) {
    // IsPointing keeps an open hand from being opened again on the next frame, which would set its
    // alpha back to 0 again and again and keep it from fading in.
    hands->OpenTutorialHand(HintButton().Position() + kHintHandOffset, kHintHandRotation, false);
  }
}

}  // namespace Glimmet::Pexo

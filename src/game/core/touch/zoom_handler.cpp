/*
 * Scales and moves the upper copy of the picture, and during play copies the result to the lower
 * one in LateUpdate. Pinch, hold and release work out a scale and position with the zoom rules,
 * then write them directly or start tweens. While a hint's zoom or a zoom-out runs,
 * isSmoothZooming locks the pinch and keeps the button hidden. ResetLevel has to come first, since
 * the gestures use its target without checking it.
 */
#include "game/core/touch/zoom_handler.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/touch/drag_handler.h"
#include "game/core/touch/zoom_rules.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/model/play_field.h"
#include "game/ui/buttons/button_fit_to_screen.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// From this scale on the fit-to-screen button shows.
constexpr float kClearZoom = 1.1f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kZoomOutSeconds = 0.4f;
constexpr float kHintZoomSeconds = 0.5f;
/// The tutorial teaches the pinch when this many differences are found; its hints do not zoom before.
constexpr int kFindsAtPinchLesson = 3;

constexpr float kCopyDistance = 2 * PlayField::kWindowOffset;
constexpr float kUpperWindowBottom = PlayField::kWindowOffset - PlayField::kPictureSize.y / 2;
constexpr float kUpperWindowTop = PlayField::kWindowOffset + PlayField::kPictureSize.y / 2;

constexpr float kLeastEditorZoom = 1.2f;

float MaxScale() {
  return *GameData::PEXO_max_zoom;
}

float HalfwayScale() {
  // With a largest scale of 4 this is 2.5.
  return (MaxScale() + 1) / 2;
}

void PutAtRest(Node& copy) {
  copy.SetLocalPosition(Vec3(0));
  copy.SetLocalScale(1);
}

/// Returns the tween that finishes last.
Tween TweenLocal(const Ref<Node>& copy, float scale, Vec3 localPosition, float seconds, Ease ease) {
  Tween::Scale(copy, scale, seconds).Ease(ease);
  return Tween::LocalMove(copy, localPosition, seconds).Ease(ease);
}

Tween TweenToRest(const Ref<Node>& copy, float seconds, Ease ease = Ease::OutCubic) {
  return TweenLocal(copy, 1, Vec3(0), seconds, ease);
}

}  // namespace

void ZoomHandler::ResetLevel(Node& originalLevel, Node& alternativeLevel) {
  zoomTarget = originalLevel;
  zoomTarget2 = alternativeLevel;
  GetNode().Require<DragHandler>().SetTarget(zoomTarget);
  // A zoom of the level before that was cut short must neither move this one nor keep the pinch and the button locked.
  KillAllTween();
  SetSmoothZooming(false);
  PutAtRest(originalLevel);
  PutAtRest(alternativeLevel);
  buttonFitToScreen =
      Ref<UIButton>(UIManager::Instance->GetUIButtonFromCanvas(CanvasName::Gameplay, ButtonName::FitToScreen))
          .As<ButtonFitToScreen>();
  buttonFitToScreen->ResetShown();
}

void ZoomHandler::OnEnable() {
  Subscribe<&ZoomHandler::OnGameStatusChanged>(Actions::OnGameStatusChanged);
}

void ZoomHandler::LateUpdate() {
  // Pausing comes before the early return, so that this sleeps outside play as well until
  // something wakes it.
  PauseLateUpdatesUntilChange();
  if (!GameManager::IsPlaying() || !zoomTarget) return;
  if (IsZoomed(kClearZoom) && !isSmoothZooming && !GameplayManager::Instance->IsHintActive()) {
    buttonFitToScreen->Show();
  } else {
    buttonFitToScreen->Hide();
  }
  // The two windows are alike, so the same local placement shows the same part of the picture.
  zoomTarget2->SetLocalPosition(zoomTarget->LocalPosition());
  zoomTarget2->SetLocalScale(zoomTarget->LocalScale());
}

void ZoomHandler::SetSmoothZooming(bool value) {
  isSmoothZooming = value;
  // LateUpdate may be asleep, and whether the button shows depends on this flag.
  ResumeLateUpdates();
}

void ZoomHandler::KillAllTween() const {
  Tween::KillAll(zoomTarget);
  GetNode().Require<DragHandler>().KillAllTween();
}

bool ZoomHandler::MayPinch() const {
  const GameplayManager& play = *GameplayManager::Instance;
  if (!IsMovingAllowed() || isSmoothZooming || Input::TouchCount() != 2) return false;
  // A hint shuts the pinch out, except where the hint is the pinch lesson itself.
  return !play.IsHintActive() ||
         (TutorialManager::IsTutorialLevel() && play.GetFoundDiffCount() == kFindsAtPinchLesson);
}

void ZoomHandler::HandleTouchMove(const Touch& /*touch*/) {
  if (!MayPinch()) return;
  const Touch& first = Input::Touches()[0];
  const Touch& second = Input::Touches()[1];
  const Vec2 firstPoint = WorldPoint(first.position);
  const Vec2 secondPoint = WorldPoint(second.position);
  // The first accepted call only settles that a pinch has begun and on which copy, the windows
  // lying above and below y = 0; scaling starts with the next call. One finger on the picture is
  // enough.
  if (!isStarted) {
    isStarted = IsPointerOnLevel(first.position) || IsPointerOnLevel(second.position);
    isOriginalStart = (IsPointerOverMask(first.position) ? firstPoint : secondPoint).y > 0;
    return;
  }

  const float before = glm::distance(WorldPoint(first.position - first.deltaPosition),
                                     WorldPoint(second.position - second.deltaPosition));
  // Fingers that spread from 4 to 5 units in 0.02 seconds give -50, which adds 0.1 to the scale
  // within the limits. Without elapsed time there is no speed, yet the fingers still count as
  // zoomed.
  if (Time::Delta() > 0) {
    ApplyPinchZoom((before - glm::distance(firstPoint, secondPoint)) / Time::Delta(),
                   (firstPoint + secondPoint) / 2.0f);
  }
  GetTouchInfo(first.fingerId).isZoomed = true;
  GetTouchInfo(second.fingerId).isZoomed = true;
  isZoomedThisSession = true;
}

void ZoomHandler::ApplyPinchZoom(float pinchAmount, Vec2 pinchMidPoint) {
  // A running tween would overwrite the position and scale set below.
  KillAllTween();
  float scale = ScaleAfterPinch(Scale(), pinchAmount, MaxScale());
  if (!canElasticZoomMinScale) scale = std::max(scale, kMinScale);
  if (!canElasticZoomMaxScale) scale = std::min(scale, MaxScale());

  // A pinch on the lower copy acts on the same place of the upper one.
  pinchMidPoint.y = isOriginalStart ? std::max(pinchMidPoint.y, kUpperWindowBottom)
                                    : std::min(pinchMidPoint.y + kCopyDistance, kUpperWindowTop);
  // The position must be set before the scale: it needs the old Scale(), and with the new one the
  // ratio would be 1 and the point under the fingers would drift.
  zoomTarget->SetPosition(PositionAfterZoom(zoomTarget->Position(), Scale(), scale, pinchMidPoint));
  zoomTarget->SetLocalScale(scale);
}

void ZoomHandler::HandleTouchHold(const Touch& touch) {
  if (!IsFreeToMove() || !canOneFingerZoom || Input::TouchCount() != 1) return;
  TouchInfo& info = GetTouchInfo(touch.fingerId);
  const bool isLongEnough = Time::Elapsed() - info.startTime > kHoldSeconds;
  if (!isLongEnough || info.isDragged || info.isZoomed || !IsPointerOnLevel(touch.position)) return;

  // One touch fires one hold zoom, and the mark keeps its release from counting as a tap.
  info.isZoomed = true;
  // A hold on a picture that is already zoomed leads back to rest.
  if (Scale() > kSlightZoom) {
    TweenToRest(zoomTarget, kFixTweenDuration);
    return;
  }
  Vec2 point = WorldPoint(touch.position);
  if (point.y < 0) point.y += kCopyDistance;
  ZoomTo(HalfwayScale(), PositionAfterZoom(zoomTarget->Position(), Scale(), HalfwayScale(), point));
}

void ZoomHandler::HandleTouchEnd(const Touch& /*touch*/) {
  isStarted = false;
  if (!IsFreeToMove()) return;
  if (Scale() > MaxScale()) {
    // The position is clamped for the scale it will have, since the smaller scale leaves less room
    // than the stretched one.
    ZoomTo(MaxScale(), ClampPositionBasedOnScale(zoomTarget->Position(), MaxScale(), true));
  } else if (Scale() < 1) {
    TweenToRest(zoomTarget, kFixTweenDuration);
  }
}

void ZoomHandler::ZoomTo(float scale, Vec3 worldPosition) const {
  Tween::Scale(zoomTarget, scale, kFixTweenDuration).Ease(Ease::OutCubic);
  Tween::Move(zoomTarget, worldPosition, kFixTweenDuration).Ease(Ease::OutCubic);
}

void ZoomHandler::FitToScreen() {
  StartRoutine(FitNextFrame());
}

Routine ZoomHandler::FitNextFrame() {
  co_await NextFrame();
  if (!isSmoothZooming) SmoothZoomOut();
}

// Outside play the lower copy does not follow by itself, so this moves both.
void ZoomHandler::SmoothZoomOut(Callback callback) {
  SetSmoothZooming(true);
  KillAllTween();
  const Callback finish = [this, callback = std::move(callback)] {
    // The lock is released first, so the callback finds no smooth zoom running.
    SetSmoothZooming(false);
    CallIfSet(callback);
  };
  if (!IsZoomed(kSlightZoom)) {
    PutAtRest(*zoomTarget);
    PutAtRest(*zoomTarget2);
    return finish();
  }
  TweenToRest(zoomTarget2, kZoomOutSeconds);
  TweenToRest(zoomTarget, kZoomOutSeconds).BoundTo(this).OnComplete([this, finish] {
    buttonFitToScreen->Hide();
    finish();
  });
}

Vec3 ZoomHandler::HintZoom(Vec3 itemPos) {
  // The tweens stop first, so that the position and scale read below no longer change.
  KillAllTween();
  SetSmoothZooming(true);
  const GameplayManager& play = *GameplayManager::Instance;
  const bool staysWhole = TutorialManager::IsTutorialLevel() && play.GetFoundDiffCount() <= kFindsAtPinchLesson;
  // A picture beyond halfway keeps its scale: with a halfway scale of 2.5, 3 stays 3.
  const float scale = staysWhole ? 1 : std::max(HalfwayScale(), Scale());

  // In a mirrored level the copy's local x runs against the world's.
  const Vec3 mirror(play.IsLevelReverse() ? -1 : 1, 1, 1);
  const Vec3 windowCenter(0, PlayField::kWindowOffset, 0);
  // Where the copy must lie for the item to reach the window's centre. From rest, an item 1 unit
  // to the right gives -2.5 at scale 2.5, so the copy moves left.
  const Vec3 centered = (zoomTarget->LocalPosition() * mirror + windowCenter - itemPos) / Scale() * scale;
  const Vec3 allowed = ClampPositionBasedOnScale(Vec3(Vec2(centered), 0), scale, false);
  TweenLocal(zoomTarget, scale, allowed * mirror, kHintZoomSeconds, Ease::OutSine).BoundTo(this).OnComplete([this] {
    SetSmoothZooming(false);
  });
  // If the limits allow only -2 of those -2.5, the item ends 0.5 units to the right of the centre.
  return windowCenter + Vec3(Vec2(allowed - centered), 0);
}

Vec3 ZoomHandler::ClampPositionBasedOnScaleForTutorial(Vec3 targetPos) const {
  return ClampPositionBasedOnScale(targetPos, Scale(), true);
}

void ZoomHandler::EditorZoomIn() {
  if (!IsMovingAllowed()) return;
  isZoomedThisSession = true;
  const float scale = Random::Range(kLeastEditorZoom, MaxScale());
  const glm::ivec2 reach(PlayField::kPictureSize / 2.0f);
  const Vec3 direction{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0};
  // Half the picture times scale - 1 is the room that the limits leave, so this offset needs no
  // clamping.
  TweenLocal(zoomTarget, scale, direction * (scale - 1), kFixTweenDuration, Ease::OutQuad);
}

void ZoomHandler::EditorZoomOut() {
  if (IsMovingAllowed()) TweenToRest(zoomTarget, kFixTweenDuration, Ease::OutQuad);
}

}  // namespace Glimmet::Pexo

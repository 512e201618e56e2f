/*
 * Moves the picture by the finger's movement in the world and, on release, lets each axis spring
 * back or glide on. PanBy sets the position and records the movement, Release turns the recent
 * movements into a velocity, and CheckBounds ends a glide at the limit. Touch and editor mouse
 * share this path.
 */
#include "game/core/touch/drag_handler.h"

#include "engine/scene/time.h"
#include "game/core/touch/zoom_rules.h"

namespace Glimmet::Pexo {
namespace {

/// In world units: a finger that has come this far pans, and a glide is this much shorter than its throw.
constexpr float kDragThreshold = 0.5f;
constexpr float kMomentumThreshold = 4;
constexpr float kGlideSecondsPerUnit = 2 / 100.0f;
constexpr size_t kMaxFramesToRemember = 3;
/// World positions pass through a parent's transform, and come back with this much rounding.
constexpr float kRounding = 1e-4f;

}  // namespace

void DragHandler::KillAllTween() const {
  StopGlide();
  for (const Tween& tween : elasticTweens) tween.Kill();
}

void DragHandler::StopGlide() const {
  for (const Tween& tween : momentumTweens) tween.Kill();
}

void DragHandler::HandleTouchMove(const Touch& touch) {
  if (!IsFreeToMove() || Input::TouchCount() != 1) return;
  TouchInfo& info = GetTouchInfo(touch.fingerId);
  const Vec2 point = WorldPoint(touch.position);
  if (info.isDragged) {
    PanBy(point - WorldPoint(touch.position - touch.deltaPosition));
  } else if (glm::distance(point, WorldPoint(info.startPosition)) > kDragThreshold &&
             IsPointerOnLevel(touch.position)) {
    // The picture follows from the next frame on, so that it does not jump by the threshold.
    info.isDragged = true;
    PanBy({0, 0});
  }
}

void DragHandler::HandleTouchEnd(const Touch& /*touch*/) {
  if (IsFreeToMove()) Release();
  lastDragData.clear();
}

void DragHandler::PanBy(Vec2 delta) {
  const Vec3 current = dragTarget->Position();
  const Vec3 wanted = current + Vec3(delta, 0);
  const float scale = dragTarget->LocalScale().x;
  dragTarget->SetPosition(canElasticDrag ? ClampPositionWithElasticity(wanted, current, scale)
                                         : ClampPositionBasedOnScale(wanted, scale, true));
  Remember(delta);
}

void DragHandler::Remember(Vec2 delta) {
  // A resting finger adds zero movements here, so after three still frames the velocity is 0 and
  // the release starts no glide.
  lastDragData.push_back({delta, Time::Delta()});
  if (lastDragData.size() > kMaxFramesToRemember) lastDragData.erase(lastDragData.begin());
}

void DragHandler::Release() {
  const Vec3 bounded = BoundedPosition();
  const Vec2 glide = canMomentum ? GlideOf(ReleaseVelocity()) : Vec2(0);
  // The axes are independent: one can spring back from beyond its limit while the other glides.
  for (const int axis : {0, 1}) {
    elasticTweens[axis].Kill();
    if (std::abs(bounded[axis] - dragTarget->Position()[axis]) > kRounding) {
      elasticTweens[axis] =
          Tween::Move(dragTarget, static_cast<Axis>(axis), bounded[axis], kFixTweenDuration).Ease(Ease::OutCubic);
    } else if (std::abs(glide[axis]) > kMomentumThreshold) {
      ApplyMomentum(axis, glide);
    }
  }
}

Vec2 DragHandler::ReleaseVelocity() const {
  Vec2 distance(0);
  float seconds = 0;
  for (const DragData& sample : lastDragData) {
    distance += sample.positionDelta;
    seconds += sample.timeDelta;
  }
  // Three frames of 0.02 seconds with movements of 1, 1 and 0 give 2 / 0.06, about 33 units a
  // second. Without samples or elapsed time there is nothing to divide by.
  return seconds > 0 ? distance / seconds : Vec2(0);
}

void DragHandler::ApplyMomentum(int axis, Vec2 glide) {
  // A release at 50 units a second along x gives a glide of 10, so the picture travels 10 - 4 = 6
  // units in 10 * 0.02 = 0.2 seconds. The duration comes from the length of both components, so
  // the two axes slow down together.
  const float end = dragTarget->Position()[axis] + glide[axis] - std::copysign(kMomentumThreshold, glide[axis]);
  momentumTweens[axis] =
      Tween::Move(dragTarget, static_cast<Axis>(axis), end, glm::length(glide) * kGlideSecondsPerUnit)
          .Ease(Ease::OutCubic)
          .OnUpdate([this, axis] { CheckBounds(axis); })
          .BoundTo(this);
}

void DragHandler::CheckBounds(int axis) const {
  Vec3 position = dragTarget->Position();
  const float limit = BoundedPosition()[axis];
  if (std::abs(limit - position[axis]) <= kRounding) return;
  // Only this axis stops at its limit; a glide along the other goes on.
  momentumTweens[axis].Kill();
  position[axis] = limit;
  dragTarget->SetPosition(position);
}

Vec3 DragHandler::BoundedPosition() const {
  return ClampPositionBasedOnScale(dragTarget->Position(), dragTarget->LocalScale().x, true);
}

void DragHandler::EditorMouseDown() {
  StopGlide();
  oldPos = WorldPoint(Input::MousePosition());
}

void DragHandler::EditorMouse() {
  if (!IsFreeToMove()) return;
  // Once the pressed mouse has been over the picture, the pan goes on even when it leaves.
  isEditorDragged = isEditorDragged || IsPointerOnLevel(Input::MousePosition());
  const Vec2 point = WorldPoint(Input::MousePosition());
  if (isEditorDragged) PanBy(point - oldPos);
  // Kept up to date before the pan starts too, so that its first step covers one frame only.
  oldPos = point;
}

void DragHandler::EditorMouseUp() {
  isEditorDragged = false;
  HandleTouchEnd({});
}

}  // namespace Glimmet::Pexo

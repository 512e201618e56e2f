#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace Glimmet {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKeptPerSecond = 0.135f;
/// Rates per second: of the spring at the ends, and of the speed estimate following the finger.
constexpr float kSpringRate = 16;
constexpr float kTrackingRate = 20;
/// How closely the content follows a finger just beyond an end.
constexpr float kGive = 0.55f;
/// Below these, in canvas units, the content comes to rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kUnitsPerWheelNotch = 120;

/// The farther the pull, the less the content gives; never more than the view's length.
float Resisted(float pull, float viewLength) {
  return pull * kGive * viewLength / (std::abs(pull) * kGive + viewLength);
}

}  // namespace

float ScrollView::Offset() const {
  const Rect view = GetRect().LocalRect();
  const Rect moved = content->LocalRect();
  const Vec2 topLeft = Vec2(content->GetNode().LocalPosition()) + Vec2(moved.x, moved.Max().y);
  return Along(topLeft - Vec2(view.x, view.Max().y));
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, On(content->Size() - GetRect().Size(), axis));
}

void ScrollView::ScrollTo(float offset) {
  Canvas::UpdateAll();
  velocity = 0;
  MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::OnDragPossible(const PointerEvent&) {
  velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!drag) drag = Drag{event.pointerId, Offset() - Along(GetRect().ScreenToLocal(event.position)), Offset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId) return;
  const float wanted = drag->anchor + Along(GetRect().ScreenToLocal(event.position));
  const float pull = Overshoot(wanted);
  MoveTo(pull == 0 ? wanted : wanted - pull + Resisted(pull, On(GetRect().Size(), axis)));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (drag && drag->pointerId == event.pointerId) drag.reset();
}

void ScrollView::OnWheel(float notches) {
  if (content && !drag) ScrollTo(Offset() - notches * kUnitsPerWheelNotch);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (drag) {
    const float speed = (Offset() - std::exchange(drag->offsetLastFrame, Offset())) / seconds;
    velocity = Lerp(speed, velocity, std::exp(-kTrackingRate * seconds));
  } else {
    Coast(seconds);
  }
}

void ScrollView::OnDisable() {
  UiComponent::OnDisable();
  drag.reset();
  velocity = 0;
}

/// Offsets grow as the content moves up or to the left.
float ScrollView::Along(Vec2 local) const {
  return axis == Axis::X ? -local.x : local.y;
}

float ScrollView::Overshoot(float offset) const {
  return offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
  const float step = offset - Offset();
  content->SetAnchoredPosition(content->AnchoredPosition() + (axis == Axis::X ? Vec2(-step, 0) : Vec2(0, step)));
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset();
  const float overshoot = Overshoot(offset);
  if (std::abs(velocity) < kRestSpeed && std::abs(overshoot) < kRestDistance) {
    if (std::exchange(velocity, 0) != 0) MoveTo(offset - overshoot);
  } else if (overshoot == 0) {
    velocity *= std::pow(kSpeedKeptPerSecond, seconds);
    MoveTo(offset + velocity * seconds);
  } else {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (velocity + kSpringRate * overshoot) * seconds;
    velocity = (velocity - kSpringRate * drift) * decay;
    const float remaining = (overshoot + drift) * decay;
    const bool arrived = std::abs(remaining) < kRestDistance && remaining * velocity <= 0;
    if (arrived) velocity = 0;
    MoveTo(offset - overshoot + (arrived ? 0 : remaining));
  }
}

}  // namespace Glimmet

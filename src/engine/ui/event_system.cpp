/*
 * Turns touches into pointer handler calls, with one `Press` per finger id kept from frame to
 * frame. `ProcessTouches` begins a press when a finger lands, moves it while it is down, and ends
 * and erases it when it lifts or is cancelled. Targets come from a ray-cast over the layers,
 * followed by a climb from the topmost hit to the nearest node with a fitting handler. The wheel
 * takes the same route to a drag handler, but needs no press.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Glimmet {
namespace {

/// How far a finger must travel before it drags.
constexpr float kDragThresholdInches = 0.06f;

/// One finger, from its landing to its lifting.
struct Press {
  PointerEvent event;
  Ref<Node> pressed;
  // Found apart from the drag target, so a button inside a scroll view can be clicked while the
  // view can be dragged. Emptied once a drag begins, so a drag does not end in a click.
  Ref<Node> clickTarget;
  Ref<Node> dragTarget;
  bool isDragging = false;
};

// A type of its own, by which `Static` finds it.
struct Presses : std::map<int, Press> {};

/// The nearest node at or above `start` with an enabled handler of one of these kinds.
template <class... Handlers>
Ref<Node> NodeHandling(const Ref<Node>& start) {
  for (Ref<Node> node = start; node; node = node->Parent()) {
    for (const auto& component : node->OwnedComponents()) {
      if (component->IsEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...)) return node;
    }
  }
  return nullptr;
}

/// The events that end something also reach an inactive node, which would otherwise stay pressed for ever.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
          Inactive inactive = Inactive::Skip) {
  if (!node) return;
  // Every matching component of the node is called, not just the first.
  for (const Ref<Component>& component : node->GetAll<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (!handler || (inactive == Inactive::Skip && !component->IsActiveAndEnabled())) continue;
    Guarded("a pointer handler", [&] { (handler->*method)(event); });
  }
}

Ref<Node> TopmostAt(Vec2 point) {
  const std::vector<Ref<Graphic>> hits = EventSystem::RaycastAll(point);
  return hits.empty() ? nullptr : &hits.front()->GetNode();
}

// The pressed node is the nearest one that handles a down, an up or a click. A node that only
// handles clicks therefore keeps the down from reaching a handler further up.
Press Begin(const Touch& touch) {
  const Ref<Node> hit = TopmostAt(touch.position);
  const Press press{.event = {touch.position, touch.position, touch.fingerId},
                    .pressed = NodeHandling<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit),
                    .clickTarget = NodeHandling<PointerClickHandler>(hit),
                    .dragTarget = NodeHandling<DragHandler>(hit)};
  Send(press.pressed.Get(), &PointerDownHandler::OnPointerDown, press.event);
  Send(press.dragTarget.Get(), &DragHandler::OnDragPossible, press.event);
  return press;
}

void Release(Press& press) {
  // Emptied before the call, so the pointer-up is sent once, even though both the start of a drag
  // and the end of the press come here.
  Send(std::exchange(press.pressed, nullptr).Get(), &PointerUpHandler::OnPointerUp, press.event, Inactive::Include);
}

void Move(Press& press, Vec2 position) {
  // Stores the new position in any case, as `End` needs it for the click test.
  if (std::exchange(press.event.position, position) == position || !press.dragTarget) return;
  if (!press.isDragging) {
    // Measured from where the finger landed, not from the last frame: at 400 dots per inch it must
    // get 24 pixels away. Once the drag has begun, every move counts.
    if (glm::distance(position, press.event.pressPosition) < kDragThresholdInches * Screen::Dpi()) return;
    press.isDragging = true;
    press.clickTarget = nullptr;
    // A pressed node that is also the drag target stays pressed until the finger lifts.
    if (press.pressed != press.dragTarget) Release(press);
    Send(press.dragTarget.Get(), &DragHandler::OnBeginDrag, press.event);
  }
  Send(press.dragTarget.Get(), &DragHandler::OnDrag, press.event);
}

// The order is pointer-up, click, end of drag. A click needs the finger to be over the same click
// target as when it landed.
void End(Press& press, bool mayClick) {
  // Asked before the pointer-up, whose handlers move the pressed look back from under the finger.
  const bool clicks =
      mayClick && press.clickTarget && EventSystem::ClickTargetAt(press.event.position) == press.clickTarget;
  Release(press);
  if (clicks) Send(press.clickTarget.Get(), &PointerClickHandler::OnPointerClick, press.event);
  if (press.isDragging) Send(press.dragTarget.Get(), &DragHandler::OnEndDrag, press.event, Inactive::Include);
}

void SendWheel() {
  const Ref<Node> target = NodeHandling<DragHandler>(TopmostAt(Input::WheelPosition()));
  if (target) Guarded("a wheel handler", [&] { target->FindComponent<DragHandler>()->OnWheel(Input::WheelDelta()); });
}

}  // namespace

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::multimap<std::pair<int, float>, Ref<GraphicRaycaster>> inDrawingOrder;
  for (const Ref<Canvas>& canvas : SceneTree::Get().FindAll<Canvas>()) {
    const Node& node = canvas->GetNode();
    if (!canvas->IsLayer() || !node.Get<GraphicRaycaster>()) continue;
    // Sorts by order, then far to near: at z 20 and 10 the keys are -20 and -10, so the farther
    // canvas comes first, as the reversal below expects.
    inDrawingOrder.emplace(std::pair(canvas->SortingOrder(), -node.Position().z), node.Get<GraphicRaycaster>());
  }

  std::vector<Ref<Graphic>> hits;
  for (const auto& [order, raycaster] : inDrawingOrder) {
    std::ranges::move(raycaster->Raycast(screenPoint), std::back_inserter(hits));
  }
  std::ranges::reverse(hits);
  return hits;
}

Ref<Node> EventSystem::ClickTargetAt(Vec2 screenPoint) {
  return NodeHandling<PointerClickHandler>(TopmostAt(screenPoint));
}

void EventSystem::SendPointerDown(const Node& node, const PointerEvent& event) {
  Send(&node, &PointerDownHandler::OnPointerDown, event);
}

void EventSystem::SendPointerUp(const Node& node, const PointerEvent& event) {
  Send(&node, &PointerUpHandler::OnPointerUp, event, Inactive::Include);
}

void EventSystem::SendPointerClick(const Node& node, const PointerEvent& event) {
  Send(&node, &PointerClickHandler::OnPointerClick, event);
}

[[gnu::hot]] void EventSystem::ProcessTouches() {
  if (Input::WheelDelta() != 0) SendWheel();
  Presses& presses = Static<Presses>();
  for (const Touch& touch : Input::Touches()) {
    // The wheel has already been delivered above.
    if (touch.fromWheel) continue;
    // A finger that was not seen landing gets an empty press, whose missing targets make `Move`
    // and `End` do nothing.
    Press& press = presses[touch.fingerId];
    if (touch.phase == TouchPhase::Began) press = Begin(touch);
    // Runs before `End`, so the last stretch of a drag is still delivered. In the frame of landing
    // the position is unchanged, and it returns at once.
    Move(press, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      End(press, touch.phase == TouchPhase::Ended);
      presses.erase(touch.fingerId);
    }
  }
}

}  // namespace Glimmet

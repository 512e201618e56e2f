/*
 * Turns the control's pointer, selection and state callbacks into listener calls, running the base
 * class's handling first where it overrides that handling. Clicks and submits meet in `Press`,
 * which raises the click event only while the button is active, enabled and interactable. State
 * changes pass through `DoStateTransition`, which remembers the last state shown so that a repeat
 * raises no event.
 */
#include "brask/view/button.h"

#include "brask/tools/safe_listener_extensions.h"
#include "engine/routine/wait.h"
#include "engine/scene/time.h"

namespace Glimmet::Vorn::Brask::View {

bool Button::IsInteractable() const {
  if (!Selectable::IsInteractable()) return false;
  // The checker can only narrow the control's own answer: it is not asked when that is already
  // false.
  return !_interactableFunc || _interactableFunc();
}

void Button::ResetAllListeners() {
  ButtonClickEvent = nullptr;
  PointerDownEvent = nullptr;
  PointerUpEvent = nullptr;
  PointerEnterEvent = nullptr;
  PointerExitEvent = nullptr;
  SelectEvent = nullptr;
  DeselectEvent = nullptr;
  ButtonStateChangedEvent = nullptr;
}

void Button::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Tools::SafeInvoke(PointerDownEvent);
}

void Button::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  Tools::SafeInvoke(PointerUpEvent);
}

void Button::OnPointerEnter(const PointerEvent& event) {
  Selectable::OnPointerEnter(event);
  Tools::SafeInvoke(PointerEnterEvent);
}

void Button::OnPointerExit(const PointerEvent& event) {
  Selectable::OnPointerExit(event);
  Tools::SafeInvoke(PointerExitEvent);
}

void Button::OnSelect() {
  Selectable::OnSelect();
  Tools::SafeInvoke(SelectEvent);
}

void Button::OnDeselect() {
  Selectable::OnDeselect();
  Tools::SafeInvoke(DeselectEvent);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit() {
  Press();
  // Asked again after `Press`, since a click listener may have disabled or deactivated the button
  // by now.
  if (!IsUsable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(OnFinishSubmit());
}

void Button::Start() {
  Selectable::Start();
  // Takes over the starting state without raising the change event.
  _currentState = static_cast<State>(CurrentSelectionState());
}

void Button::DoStateTransition(SelectionState state, bool instant) {
  Selectable::DoStateTransition(state, instant);
  const auto shown = static_cast<State>(state);
  if (shown == _currentState) return;
  // Stored before the listeners run, so one that reads `CurrentState` sees the new state.
  _currentState = shown;
  Tools::SafeInvoke(ButtonStateChangedEvent, shown);
}

void Button::Press() {
  if (IsUsable()) Tools::SafeInvoke(ButtonClickEvent);
}

Routine Button::OnFinishSubmit() {
  // Unscaled time lets the fade end even while game time is stopped.
  const double fadeEnds = Time::UnscaledElapsed() + Colors().fadeDuration;
  while (Time::UnscaledElapsed() < fadeEnds) co_await NextFrame();
  DoStateTransition(CurrentSelectionState(), false);
}

}  // namespace Glimmet::Vorn::Brask::View

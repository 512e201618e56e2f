/*
 * Derives one visual state from the interactable test and the pointer and selection flags, and
 * tints the target graphic to match. Handlers change a flag and then call Evaluate, which starts a
 * transition only when the state differs from the one shown. Update repeats that check each frame
 * and advances the fade. A shared slot holds the selected control, so selecting one deselects the
 * one before.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet {
namespace {

Slot<Ref<Selectable>> selected;

}  // namespace

// The pointer, selection and fade fields keep their defaults, so a copy of the selected control is
// not selected itself and shows its state afresh in Start.
Selectable::Selectable(const Selectable& original)
    : Component(original),
      PointerDownHandler(original),
      PointerUpHandler(original),
      PointerClickHandler(original),
      interactable(original.interactable),
      targetGraphic(original.targetGraphic),
      colors(original.colors) {}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  Evaluate(false);
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the control's own node, so a group there counts too.
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    if (const CanvasGroup* group = node->FindComponent<CanvasGroup>(); group && !group->IsInteractable()) return false;
  }
  return true;
}

void Selectable::SetColors(const ColorBlock& value) {
  colors = value;
  // A fade in progress would go on towards a colour of the old block.
  if (started) DoStateTransition(shown, true);
}

Ref<Graphic> Selectable::TargetGraphic() const {
  return targetGraphic ? targetGraphic : GetNode().Get<Graphic>();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order sets the priority: a control that stays selected after the finger leaves shows
  // Selected, not Highlighted.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown) return SelectionState::Pressed;
  if (hasSelection) return SelectionState::Selected;
  if (isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (selected->Get() == this) return;
  if (Selectable* before = selected->Get()) before->OnDeselect();
  *selected = this;
  OnSelect();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  if (!isPointerInside) OnPointerEnter(event);
  if (IsInteractable()) Select();
  // Set even when the control is not interactable; should it become so during the press, it then
  // shows Pressed.
  isPointerDown = true;
  Evaluate(false);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  isPointerDown = false;
  Evaluate(false);
  if (isPointerInside) OnPointerExit(event);
}

void Selectable::OnPointerClick(const PointerEvent& /*event*/) {}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
  isPointerInside = true;
  Evaluate(false);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
  isPointerInside = false;
  Evaluate(false);
}

void Selectable::OnSelect() {
  hasSelection = true;
  Evaluate(false);
}

void Selectable::OnDeselect() {
  hasSelection = false;
  if (selected->Get() == this) *selected = nullptr;
  Evaluate(false);
}

void Selectable::OnAttach() {
  CatchTouches(GetNode());
}

void Selectable::Start() {
  started = true;
  // Evaluate does nothing before this point, so flags set earlier first show here, without a fade.
  shown = CurrentSelectionState();
  DoStateTransition(shown, true);
}

void Selectable::Update() {
  // The interactable test may change without a call here (a group above, a subclass's condition).
  Evaluate(false);
  // Also keeps a fade length of zero out of the division below. With a length of 0.1, 0.025
  // seconds bring the tint a quarter of the way.
  if (fadeElapsed >= fadeLength) return;
  fadeElapsed = std::min(fadeLength, fadeElapsed + Time::UnscaledDelta());
  if (const Ref<Graphic> graphic = TargetGraphic()) graphic->SetColor(Lerp(fadeFrom, fadeTo, fadeElapsed / fadeLength));
}

void Selectable::OnDisable() {
  isPointerDown = false;
  isPointerInside = false;
  // Instant, since a disabled control gets no updates to carry a fade. The selection is kept.
  if (started) Evaluate(true);
}

void Selectable::OnDestroy() {
  // Only empties the slot; OnDeselect and its tinting are not run.
  if (selected->Get() == this) *selected = nullptr;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  const Ref<Graphic> graphic = TargetGraphic();
  if (!graphic) return;
  fadeTo = ColorOf(state);
  if (instant || colors.fadeDuration <= 0) {
    // Equal values also stop a fade in progress, which Update would otherwise continue over this
    // colour.
    fadeElapsed = fadeLength = 0;
    graphic->SetColor(fadeTo);
    return;
  }
  // Starting from the colour on screen lets a new state interrupt a fade without a jump.
  fadeFrom = graphic->GetColor();
  fadeElapsed = 0;
  fadeLength = colors.fadeDuration;
}

void Selectable::Evaluate(bool instant) {
  if (!started) return;
  const SelectionState state = CurrentSelectionState();
  // Without this, the call from Update would restart the fade every frame.
  if (state == shown) return;
  shown = state;
  DoStateTransition(state, instant);
}

Color Selectable::ColorOf(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted:
      return colors.highlighted;
    case SelectionState::Pressed:
      return colors.pressed;
    case SelectionState::Selected:
      return colors.selected;
    case SelectionState::Disabled:
      return colors.disabled;
    case SelectionState::Normal:
      break;
  }
  return colors.normal;
}

}  // namespace Glimmet

/*
 * Switches a control between enabled, disabled and pending, and shows the state as the image's
 * colour.
 */
#include "admin/panel/toggle_button.h"

#include "engine/ui/image.h"

namespace Glimmet::Vorn::Ostrel::Admin {

void ToggleButton::OnAttach() {
  UiComponent::OnAttach();
  image = GetNode().Get<Image>();
  currentState = tempState = ButtonState::Enabled;
}

void ToggleButton::ChangeStateOfButtonUI() {
  if (currentState != ButtonState::Pending) {
    tempState = currentState;
    Paint(PendingColor);
    currentState = ButtonState::Pending;
  } else {
    currentState = tempState;
    Paint(currentState == ButtonState::Enabled ? EnabledColor : DisabledColor);
  }
}

// Works from tempState, the state held before Pending. From Enabled, ChangeStateOfButtonUI shows
// Pending and keeps Enabled; this method then gives Disabled, where a second ChangeStateOfButtonUI
// would have restored Enabled.
void ToggleButton::ChangeState() {
  if (tempState == ButtonState::Disabled) {
    currentState = ButtonState::Enabled;
    Paint(EnabledColor);
  } else if (tempState == ButtonState::Enabled) {
    currentState = ButtonState::Disabled;
    Paint(DisabledColor);
  }
}

void ToggleButton::Paint(Color color) const {
  if (image) image->SetColor(color);
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

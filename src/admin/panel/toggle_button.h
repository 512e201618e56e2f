#pragma once

#include "engine/ui/ui_component.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Vorn::Ostrel::Admin {

/// A three-state look for the controls of the admin pages: a tap can mark a control as pending before its state is
/// flipped for good.
class ToggleButton : public UiComponent {
 public:
  enum class ButtonState { Disabled = 0, Pending = 1, Enabled = 2 };

  static constexpr Color EnabledColor{0.569f, 0.569f, 0.569f, 1};
  static constexpr Color PendingColor{0.603f, 0.502f, 0.49f, 1};
  static constexpr Color DisabledColor{0.636f, 0.44f, 0.426f, 1};

  ButtonState State() const { return currentState; }
  /// Into Pending, remembering the state; out of Pending, back to it.
  void ChangeStateOfButtonUI();
  /// Flips the remembered state into the shown one.
  void ChangeState();

 protected:
  void OnAttach() override;

 private:
  void Paint(Color color) const;

  Ref<Image> image;
  ButtonState currentState = ButtonState::Enabled;
  ButtonState tempState = ButtonState::Enabled;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin

#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

class Image;

/// An on-off switch. A tap flips it; `SetIsOn` sets it from code. Either way `OnValueChanged` is raised only when
/// the state really changes, so that switches which set each other settle. `AddToggle` builds the whole control.
class Toggle : public UiComponent, public PointerClickHandler {
 public:
  /// `knob` is shown while it is on.
  explicit Toggle(Ref<Image> knob) : knob(std::move(knob)) {}
  /// A copy has no listeners.
  Toggle(const Toggle& original);

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> OnValueChanged;

 protected:
  void OnAttach() override;

 private:
  void ShowState() const;

  Ref<Image> knob;
  bool isOn = false;
};

/// A box of `boxColor` with a label on its left, and at its right end the switch, filled with `onColor` while on.
Toggle& AddToggle(Node& parent, std::string name, const Place& place, std::string caption, Color boxColor,
                  Color onColor);

}  // namespace Glimmet

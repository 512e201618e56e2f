/*
 * Builds a tappable on-off switch and keeps its knob in step with the state. A tap arrives in
 * `OnPointerClick`, which flips through `SetIsOn`; that stores the value, shows or hides the knob
 * and raises the event last, so listeners find the control already up to date.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/ui_builder.h"

namespace Glimmet {
namespace {

constexpr float kSwitchSide = 64;
constexpr float kKnobInset = 10;
constexpr float kMargin = 16;
constexpr Color kSwitchColor = Color::Hex(0x2A2340);

}  // namespace

Toggle::Toggle(const Toggle& original) : UiComponent(original), knob(original.knob), isOn(original.isOn) {}

void Toggle::OnAttach() {
  UiComponent::OnAttach();
  // Shows the initial state, since `SetIsOn` touches the knob only on a change.
  ShowState();
}

void Toggle::SetIsOn(bool value) {
  if (!Change(isOn, value)) return;
  ShowState();
  OnValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  SetIsOn(!isOn);
}

void Toggle::ShowState() const {
  if (knob) knob->GetNode().SetActive(isOn);
}

Toggle& AddToggle(Node& parent, std::string name, const Place& place, std::string caption, Color boxColor,
                  Color onColor) {
  Node& box = AddImage(parent, std::move(name), place, boxColor).GetNode();
  CatchTouches(box);
  // The inset of 64 + 2 * 16 = 96 keeps the caption clear of the switch and of a margin on each
  // side of it.
  AddLabel(box, "Caption", Place::Stretch({kMargin, 0, kSwitchSide + 2 * kMargin, 0}), std::move(caption),
           {.size = 34, .minSize = 20, .alignment = Alignment::Left});
  Node& frame =
      AddImage(box, "Switch", Place::Right({-kMargin, 0}, Vec2(kSwitchSide)).WithPivot({1, 0.5f}), kSwitchColor)
          .GetNode();
  Image& knob = AddImage(frame, "Knob", Place::Stretch(Insets::All(kKnobInset)), onColor);
  return box.Add<Toggle>(knob);
}

}  // namespace Glimmet

/*
 * Builds a tappable box from an image, a touch catcher and a stretched label, and passes clicks on
 * only while the button is interactable.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_builder.h"

namespace Glimmet {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) OnClick.Raise();
}

Button& AddButton(Node& parent, std::string name, const Place& place, std::string caption, Color color,
                  const TextFormat& format, Color textColor) {
  Node& box = AddImage(parent, std::move(name), place, color).GetNode();
  CatchTouches(box);
  AddLabel(box, "Caption", Place::Stretch(Insets::All(6)), std::move(caption), format, textColor);
  return box.Add<Button>();
}

// Finds the child by name, so the caption must keep the name that `AddButton` gave it.
Label& CaptionOf(const Button& button) {
  return button.GetNode().Find("Caption")->Require<Label>();
}

}  // namespace Glimmet

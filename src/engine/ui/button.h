#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

class Image;

/// A plain tappable box for tools and debug screens; the game's own buttons have their press look and gate instead.
/// `AddButton` builds one with its caption.
class Button : public UiComponent, public PointerClickHandler {
 public:
  Button() = default;
  /// A copy has no listeners.
  Button(const Button& original) : UiComponent(original), interactable(original.interactable) {}

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { Change(interactable, value); }

  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsClick() const override { return interactable; }

  Event<> OnClick;

 private:
  bool interactable = true;
};

/// A box of `color` with a centred caption "Caption" that takes taps.
Button& AddButton(Node& parent, std::string name, const Place& place, std::string caption, Color color,
                  const TextFormat& format = {.size = 36, .minSize = 20}, Color textColor = Color::White());

/// The caption that `AddButton` made.
Label& CaptionOf(const Button& button);

}  // namespace Glimmet

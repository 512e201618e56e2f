#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace Glimmet {

/// The tints of a selectable's five states, and how long it fades from one to the next.
struct ColorBlock {
  Color normal = Color::White();
  Color highlighted = Color::Hex(0xF5F5F5);
  Color pressed = Color::Hex(0xC8C8C8);
  Color selected = Color::Hex(0xF5F5F5);
  Color disabled = Color::Hex(0xC8C8C8, 0.5f);
  /// Seconds of real time.
  float fadeDuration = 0.1f;
};

/// A control that takes touches and shows its state by tinting a graphic (its own node's, unless another is set).
///
/// A finger that comes down on it enters it and presses it, and makes it the one selected control of the run; lifting
/// the finger releases it and leaves it. The state shown follows from that, highest first: disabled while it is not
/// interactable, pressed, selected, highlighted while a pointer is inside, else normal. Subclasses hook in by
/// overriding the handlers and calling this class's versions first.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  void SetInteractable(bool value);
  /// Its own flag, and no group above it that blocks touches.
  virtual bool IsInteractable() const;

  Ref<Graphic> TargetGraphic() const;
  void SetTargetGraphic(Ref<Graphic> value) { targetGraphic = std::move(value); }
  const ColorBlock& Colors() const { return colors; }
  /// Shows the new colour of the current state at once.
  void SetColors(const ColorBlock& value);

  SelectionState CurrentSelectionState() const;
  /// Makes it the selected control, deselecting the one before.
  void Select();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsClick() const override { return IsInteractable(); }
  virtual void OnPointerEnter(const PointerEvent& event);
  virtual void OnPointerExit(const PointerEvent& event);
  virtual void OnSelect();
  virtual void OnDeselect();
  /// The confirming action of a keyboard or a pad on the selected control; nothing by default.
  virtual void OnSubmit() {}

 protected:
  Selectable() = default;
  Selectable(const Selectable& original);

  /// Makes its node catch touches.
  void OnAttach() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Tints the target towards the state's colour: at once, or over the fade duration.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  void Evaluate(bool instant);
  Color ColorOf(SelectionState state) const;

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  bool isPointerInside = false;
  bool isPointerDown = false;
  bool hasSelection = false;
  SelectionState shown = SelectionState::Normal;
  bool started = false;
  /// The tint fade in progress.
  Color fadeFrom = Color::White();
  Color fadeTo = Color::White();
  float fadeElapsed = 0;
  float fadeLength = 0;
};

}  // namespace Glimmet

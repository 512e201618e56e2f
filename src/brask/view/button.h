#pragma once

/// The view layer's button: a selectable control that reports clicks, submits, pointer and selection changes through
/// plain events, and lets its owner add a condition on top of the control's own interactable flag.
///
///     close->SetInteractableChecker([this] { return !isClosing; });
///     close->AddButtonClickEvent([this] { Close(); });
///
/// A click counts for the left button only. Listeners are called each on its own (`SafeInvoke`).

#include <functional>

#include "brask/tools/delegate.h"
#include "engine/routine/routine.h"
#include "engine/ui/selectable.h"

namespace Glimmet::Vorn::Brask::View {

using Tools::Action;

class Button : public Selectable {
 public:
  /// Numbered as the selection states.
  enum class State : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Button() = default;
  /// A copy has no listeners and no checker: they belong to the live object that set them.
  Button(const Button& original) : Selectable(original) {}

  State CurrentState() const { return _currentState; }
  /// Reading answers `IsInteractable()`; writing sets the control's own flag.
  bool interactable() const { return IsInteractable(); }
  void interactable(bool value) { SetInteractable(value); }
  /// None removes it.
  void SetInteractableChecker(std::function<bool()> interactableFunc) {
    _interactableFunc = std::move(interactableFunc);
  }
  bool IsInteractable() const override;
  /// Empties the eight events; the checker stays.
  void ResetAllListeners();

  void AddButtonClickEvent(const Action<>& action) { ButtonClickEvent += action; }
  void RemoveButtonClickEvent(const Action<>& action) { ButtonClickEvent -= action; }
  void AddPointerDownEvent(const Action<>& action) { PointerDownEvent += action; }
  void RemovePointerDownEvent(const Action<>& action) { PointerDownEvent -= action; }
  void AddPointerUpEvent(const Action<>& action) { PointerUpEvent += action; }
  void RemovePointerUpEvent(const Action<>& action) { PointerUpEvent -= action; }
  void AddPointerEnterEvent(const Action<>& action) { PointerEnterEvent += action; }
  void RemovePointerEnterEvent(const Action<>& action) { PointerEnterEvent -= action; }
  void AddPointerExitEvent(const Action<>& action) { PointerExitEvent += action; }
  void RemovePointerExitEvent(const Action<>& action) { PointerExitEvent -= action; }
  void AddSelectEvent(const Action<>& action) { SelectEvent += action; }
  void RemoveSelectEvent(const Action<>& action) { SelectEvent -= action; }
  void AddDeselectEvent(const Action<>& action) { DeselectEvent += action; }
  void RemoveDeselectEvent(const Action<>& action) { DeselectEvent -= action; }
  void AddButtonStateChangedEvent(const Action<State>& action) { ButtonStateChangedEvent += action; }
  void RemoveButtonStateChangedEvent(const Action<State>& action) { ButtonStateChangedEvent -= action; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(const PointerEvent& event) override;
  /// Clicks, shows the pressed state and, after the fade, the state that the control is in by then.
  void OnSubmit() override;

 protected:
  void Start() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  void Press();
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
  Routine OnFinishSubmit();

  Action<> ButtonClickEvent;
  Action<> PointerDownEvent;
  Action<> PointerUpEvent;
  Action<> PointerEnterEvent;
  Action<> PointerExitEvent;
  Action<> SelectEvent;
  Action<> DeselectEvent;
  Action<State> ButtonStateChangedEvent;
  std::function<bool()> _interactableFunc;
  State _currentState = State::Normal;
};

}  // namespace Glimmet::Vorn::Brask::View

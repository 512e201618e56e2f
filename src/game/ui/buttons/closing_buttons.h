#pragma once

/// The buttons that close a popup. What follows from which one did so is up to the `UIManager`.

#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// The dim around a popup.
class ButtonClosableBackground : public NamedButton<ButtonName::ClosableBackground> {
 public:
  void OnClick() override;
};

/// Back to the paused level.
class ButtonContinue : public NamedButton<ButtonName::Continue> {
 public:
  void OnClick() override;
};

/// Hands in the chosen stars.
class ButtonRate : public NamedButton<ButtonName::Rate> {
 public:
  void OnClick() override;
};

/// Starts the failed level afresh.
class ButtonRestart : public NamedButton<ButtonName::Restart> {
 public:
  void OnClick() override;
};

/// Acknowledges the top popup.
class ButtonOkay : public NamedButton<ButtonName::Okay> {
 public:
  void OnClick() override;
};

/// The cross of a popup, which the back key presses too.
class ButtonPopupClose : public NamedButton<ButtonName::PopupClose> {
 public:
  void OnClick() override;
};

/// Leaves the explorer stages for the newly released levels.
class ButtonLetsGo : public NamedButton<ButtonName::LetsGo> {
 public:
  void OnClick() override;
};

/// Hides a panel inside a popup; the popup stays open.
class ButtonInnerPopupClose : public NamedButton<ButtonName::InnerPopupClose> {
 public:
  void OnClick() override { innerPopup->SetActive(false); }

  Ref<Node> innerPopup;
};

}  // namespace Glimmet::Pexo

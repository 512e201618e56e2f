#pragma once

#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Zooms back out. It never enters with its canvas: the `ZoomHandler` shows and hides it.
class ButtonFitToScreen : public NamedButton<ButtonName::FitToScreen> {
 public:
  void OnClick() override;

  /// These two raise `Actions::OnZoomStart` and `OnZoomEnd` when they change something.
  void Show();
  void Hide();
  /// Counts as hidden from now on, with no transition and no event.
  void ResetShown();

 private:
  void EarlyInit() override;

  bool isShown = false;
};

/// It finds its own place.
ButtonFitToScreen& AddButtonFitToScreen(Node& parent);

}  // namespace Glimmet::Pexo

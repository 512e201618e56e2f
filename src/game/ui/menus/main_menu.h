#pragma once

#include "game/ui/menus/ui_menu.h"

namespace Glimmet::Pexo {

/// The home screen. When it has opened, it points out at most one button that the player has not met before.
class MainMenu : public UIMenu {
 public:
  MainMenu() : UIMenu(MenuName::Main, {CanvasName::MainMenu, CanvasName::TopArea}) {}

  /// Points at the play button with the text of that key, until the player taps.
  static void HighlightPlayButton(std::string_view textKey);

 private:
  void OnOpenStart() override;
  void OnPreviousMenuClosed() override;
  void OnThisMenuOpened(Callback callback) override;
};

}  // namespace Glimmet::Pexo

#pragma once

#include "game/ui/menus/ui_menu.h"

namespace Glimmet::Pexo {

/// The screen around the two pictures. Open it only when the current level is ready.
class RegularGameplayMenu : public UIMenu {
 public:
  RegularGameplayMenu()
      : UIMenu(MenuName::RegularGameplay, {CanvasName::Gameplay, CanvasName::TopArea, CanvasName::BottomArea}) {}

 private:
  void OnPreviousMenuClosed() override;
};

}  // namespace Glimmet::Pexo

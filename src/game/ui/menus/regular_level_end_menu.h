#pragma once

#include "game/ui/menus/ui_menu.h"

namespace Glimmet::Pexo {

/// The screen after a win.
class RegularLevelEndMenu : public UIMenu {
 public:
  RegularLevelEndMenu() : UIMenu(MenuName::RegularLevelEnd, {CanvasName::RegularLevelEnd, CanvasName::TopArea}) {}

 private:
  void OnOpenStart() override;
  void OnPreviousMenuClosed() override;
};

}  // namespace Glimmet::Pexo

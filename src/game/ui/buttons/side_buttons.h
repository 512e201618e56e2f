#pragma once

/// The main menu's side buttons, each of which stands for the level list that is not being played.

#include "engine/ui/label.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// The explorer stage that is kept for later.
class ButtonSideExplorerLevel : public NamedButton<ButtonName::SideExplorerLevel> {
 public:
  void OnClick() override;
  void Reset() override;

  Ref<Label> levelText;
};

/// The last regular level that was completed. It turns green once more have been released.
class ButtonSideRegularLevel : public NamedButton<ButtonName::SideRegularLevel> {
 public:
  void OnClick() override;
  void Reset() override;

  Ref<Label> levelLbl;
  Ref<Label> levelText;
};

ButtonSideExplorerLevel& AddButtonSideExplorerLevel(Node& parent, const Place& place);
ButtonSideRegularLevel& AddButtonSideRegularLevel(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo

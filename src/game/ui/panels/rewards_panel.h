#pragma once

#include "game/ui/panels/ui_panel.h"

namespace Glimmet::Pexo {

/// The sheet on which a chest or owed hints are paid. Closing it lets the level-end screen go on.
class RewardsPanel : public UIPanel {
 public:
  RewardsPanel() : UIPanel(PanelName::Rewards, CanvasName::Rewards) {}

 private:
  void OnOpenStart() override;
  void OnCloseStart() override;
};

}  // namespace Glimmet::Pexo

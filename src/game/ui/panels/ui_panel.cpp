/*
 * Opens and closes one canvas and keeps the manager's record of active panels in step.
 */
#include "game/ui/panels/ui_panel.h"

#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void UIPanel::Open(Callback onCurrentPanelOpened) {
  OnOpenStart();
  UIManager::Instance->AddActivePanel(panelName);
  UIManager::Instance->OpenCanvas(canvasName, MenuName::None, {}, std::move(onCurrentPanelOpened));
}

void UIPanel::Close(Callback onCurrentPanelClosed) {
  OnCloseStart();
  UIManager::Instance->CloseCanvas(canvasName, [panel = panelName, canvas = canvasName, onCurrentPanelClosed] {
    UIManager& ui = *UIManager::Instance;
    // If the canvas was wanted again during the close, its panel stays active, but the callback
    // still runs.
    const bool wasReopened = ui.GetCanvas(canvas).IsWanted();
    if (!wasReopened) ui.RemoveActivePanel(panel);
    CallIfSet(onCurrentPanelClosed);
  });
}

}  // namespace Glimmet::Pexo

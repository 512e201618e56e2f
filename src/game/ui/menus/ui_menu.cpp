/*
 * Switches screens in a fixed chain: the popups close, then all canvases, then the new menu
 * becomes the active one and opens its own canvases.
 */
#include "game/ui/menus/ui_menu.h"

#include "engine/base/callbacks.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void UIMenu::Open(Callback onPreviousMenuClosed, Callback onContentsOfThisMenuEnabled, Callback onThisMenuOpened) {
  onThisMenuOpenedCallback = Once(std::move(onThisMenuOpened));
  OnOpenStart();
  UIManager::Instance->CloseActivePopupBySystem([=, self = shared_from_this()] {
    UIManager::Instance->CloseAllCanvases([=] {
      CallIfSet(onPreviousMenuClosed);
      self->OnPreviousMenuClosed();
      UIManager::Instance->SetActiveMenu(self->menuName);
      self->OpenCanvases(onContentsOfThisMenuEnabled);
    });
  });
}

void UIMenu::OpenCanvases(Callback onContentsEnabled) {
  // Each canvas reports to both counters. A menu with two canvases therefore goes on at the second
  // report of each kind.
  const Callback enabled = AfterAll(canvasNames.size(), std::move(onContentsEnabled));
  const Callback opened = AfterAll(canvasNames.size(), [self = shared_from_this()] {
    self->OnOpenComplete([self] { self->OnThisMenuOpened(self->onThisMenuOpenedCallback); });
  });
  for (const CanvasName canvas : canvasNames) UIManager::Instance->OpenCanvas(canvas, menuName, enabled, opened);
}

}  // namespace Glimmet::Pexo

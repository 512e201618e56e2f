#pragma once

#include <memory>
#include <vector>

#include "engine/base/listener.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Pexo {

/// One screen of the game: canvases that open together once everything else has closed. The `UIManager` makes one for
/// each switch, in a shared pointer; its pending callbacks keep it alive.
class UIMenu : public std::enable_shared_from_this<UIMenu> {
 public:
  virtual ~UIMenu() = default;

  /// The callbacks mark three moments: the old screen is gone; the new content is active; everything has entered.
  void Open(Callback onPreviousMenuClosed, Callback onContentsOfThisMenuEnabled, Callback onThisMenuOpened);

 protected:
  UIMenu(MenuName menuName, std::vector<CanvasName> canvasNames)
      : menuName(menuName), canvasNames(std::move(canvasNames)) {}

  /// Before anything is closed.
  virtual void OnOpenStart() {}
  virtual void OnPreviousMenuClosed() = 0;
  /// These two follow each other when every canvas has opened, and must call `callback`.
  virtual void OnOpenComplete(Callback callback) { callback(); }
  virtual void OnThisMenuOpened(Callback callback) { callback(); }

 private:
  void OpenCanvases(Callback onContentsEnabled);

  MenuName menuName;
  std::vector<CanvasName> canvasNames;
  Callback onThisMenuOpenedCallback;
};

}  // namespace Glimmet::Pexo

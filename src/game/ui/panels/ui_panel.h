#pragma once

#include "engine/base/listener.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Pexo {

/// One extra canvas over the current menu. It counts as active from the start of its opening to the end of its closing.
/// The `UIManager` makes one for each call; nothing that runs later refers to it.
class UIPanel {
 public:
  virtual ~UIPanel() = default;

  void Open(Callback onCurrentPanelOpened);
  void Close(Callback onCurrentPanelClosed);

 protected:
  UIPanel(PanelName panelName, CanvasName canvasName) : panelName(panelName), canvasName(canvasName) {}

  virtual void OnOpenStart() {}
  virtual void OnCloseStart() {}

 private:
  PanelName panelName;
  CanvasName canvasName;
};

/// The dimmer behind a highlighted item.
class TutorialPanel : public UIPanel {
 public:
  TutorialPanel() : UIPanel(PanelName::Tutorial, CanvasName::Tutorial) {}
};

/// The curtain that hides the level while menus change.
class TransitionPanel : public UIPanel {
 public:
  TransitionPanel() : UIPanel(PanelName::Transition, CanvasName::Transition) {}
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/ui/label.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// Tells which explorer stage is kept for the next time that the regular levels run out.
class PopupExplorerStages : public UIPopup {
 public:
  Ref<Label> stageText;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::ExplorerStages, CanvasName::BackgroundClosable); }
  void OnOpenStart() override;
  void OnCloseComplete(Callback callback) override;
};

PopupExplorerStages& AddPopupExplorerStages(Node& parent);

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/ui/label.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// Tells an explorer that the regular levels go on, and takes them there.
class PopupNewLevels : public UIPopup {
 public:
  Ref<Label> levelText;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::NewLevels, CanvasName::BackgroundClosable); }
  void OnOpenStart() override;
};

PopupNewLevels& AddPopupNewLevels(Node& parent);

}  // namespace Glimmet::Pexo

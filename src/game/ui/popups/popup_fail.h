#pragma once

#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// The lives have run out: refill them for an ad, restart, or go home. It has no close button.
class PopupFail : public UIPopup {
 public:
  /// Where the refilled lives fly from. It has a canvas group.
  Ref<Node> heartOnPopup;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::Fail, CanvasName::BackgroundUnclosable); }
  void OnOpenStart() override;
};

PopupFail& AddPopupFail(Node& parent);

}  // namespace Glimmet::Pexo

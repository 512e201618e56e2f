#pragma once

#include "engine/ui/label.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// The present of hints for a new player, over the rewards panel. It has no close button.
class PopupWelcomeGift : public UIPopup {
 public:
  Ref<Label> rewardAmountText;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::WelcomeGift, CanvasName::None); }
  void OnOpenStart() override;
};

PopupWelcomeGift& AddPopupWelcomeGift(Node& parent);

}  // namespace Glimmet::Pexo

#pragma once

#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// Offers the purchase that removes the ads.
class PopupNoAds : public UIPopup {
 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::NoAds, CanvasName::BackgroundClosable); }
};

PopupNoAds& AddPopupNoAds(Node& parent);

}  // namespace Glimmet::Pexo

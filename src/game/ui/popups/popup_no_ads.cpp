/*
 * Builds the offer from heading, message, shining buy button and close button. What follows its
 * close, whichever button caused it, is up to `UIManager::OnActivePopupCloseComplete`.
 */
#include "game/ui/popups/popup_no_ads.h"

#include "game/ui/buttons/store_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

PopupNoAds& AddPopupNoAds(Node& parent) {
  auto& popup = AddScreen<PopupNoAds>(parent, "NoAds", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_no_ads", "NoAds");
  sheet.AddMessage("NoAdsContent");
  auto& buy = AddButton<ButtonBuy>(sheet.Card(), "Buy", sheet.NextButton());
  DressRaised(buy, kGreenTone);
  AddShine(buy);
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo

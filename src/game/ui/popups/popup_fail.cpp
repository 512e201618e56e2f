/*
 * Builds the popup for lost lives, with its three ways out, and makes its heart visible again at
 * each opening.
 */
#include "game/ui/popups/popup_fail.h"

#include "game/core/buttons/button_get3_lives.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void PopupFail::OnOpenStart() {
  // Undoes any fading that an earlier opening has left on the heart.
  heartOnPopup->Require<CanvasGroup>().SetAlpha(1);
}

PopupFail& AddPopupFail(Node& parent) {
  auto& popup = AddScreen<PopupFail>(parent, "Fail", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  popup.heartOnPopup = sheet.AddHeading("art_fail", "OutOfLives").GetNode();
  // `OnOpenStart` requires this group, so it has to be on the heart before the popup first opens.
  popup.heartOnPopup->Add<CanvasGroup>();
  sheet.AddMessage("OutOfLivesContent");
  AddButtonGet3Lives(sheet.Card(), sheet.NextButton());
  auto& restart = sheet.AddAction<ButtonRestart>("Restart", kPrimaryTone, "Restart");
  // Its press look is that of a text button, which sinks this part.
  restart.onlyText = restart.center->GetNode();
  DressText(AddButton<ButtonHomeOnlyText>(sheet.Card(), "HomeOnlyText", sheet.Next(kTextButtonSize, 32)), "Home",
            Palette::kCaption);
  return popup;
}

}  // namespace Glimmet::Pexo

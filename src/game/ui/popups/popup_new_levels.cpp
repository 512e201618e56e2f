/*
 * Announces new regular levels, names the one that comes next and offers a button to go there.
 */
#include "game/ui/popups/popup_new_levels.h"

#include "game/core/data/user_data.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void PopupNewLevels::OnOpenStart() {
  // The next level is one above the stored one: a stored 120 reads as 121.
  levelText->SetText(std::to_string(UserData::RegularLevel() + 1));
}

PopupNewLevels& AddPopupNewLevels(Node& parent) {
  auto& popup = AddScreen<PopupNewLevels>(parent, "NewLevels", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_new_levels", "NewLevels");
  sheet.AddMessage("NewLevelsContent");
  popup.levelText = sheet.AddNumber("Level");
  AddShine(sheet.AddAction<ButtonLetsGo>("LetsGo", kGreenTone, "LetsGo"));
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo

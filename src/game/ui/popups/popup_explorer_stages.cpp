/*
 * Shows the saved explorer stage and, after the first close, may lead the player to the play
 * button.
 */
#include "game/ui/popups/popup_explorer_stages.h"

#include "game/core/data/user_data.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void PopupExplorerStages::OnOpenStart() {
  // The number shown is one above the stored level: a stored 3 reads as 4.
  stageText->SetText(std::to_string(UserData::ExplorerLevel() + 1));
}

void PopupExplorerStages::OnCloseComplete(Callback /*callback*/) {
  // This flag is shared with the main menu's follow-up hint, so whichever comes first suppresses
  // the other.
  if (UserData::IsRegularPlayTutorialShown()) return;
  UserData::IsRegularPlayTutorialShown.Set(true);
  MainMenu::HighlightPlayButton("ExplorerStagesSavedTutorialNewLevels");
}

PopupExplorerStages& AddPopupExplorerStages(Node& parent) {
  auto& popup = AddScreen<PopupExplorerStages>(parent, "ExplorerStages", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_explorer", "ExplorerStages");
  sheet.AddMessage("ExplorerStagesContent");
  popup.stageText = sheet.AddNumber("Stage");
  sheet.AddAction<ButtonOkay>("Okay", kPrimaryTone, "Okay");
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo

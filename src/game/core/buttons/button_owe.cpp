/*
 * Leads from the main menu to the rewards panel, and shows on its badge whether anything is owed.
 */
#include "game/core/buttons/button_owe.h"

#include "game/core/data/user_data.h"
#include "game/ui/controls/notif_circle.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {

void ButtonOwe::OnClick() {
  UIManager::Instance->ExitButton(CanvasName::MainMenu, buttonName, false);
  UIManager::Instance->OpenPanel(PanelName::Rewards);
}

void ButtonOwe::Reset() {
  // A yes or no is passed as the count, so the badge gets 1 or 0 and not the number of hints owed.
  notifCircle->SetCount(UserData::IsThereOwe());
}

ButtonOwe& AddButtonOwe(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonOwe>(parent, "Owe", place);
  AddArt(DressRound(button, kSurfaceTone), "Chest", Place::Stretch(Insets::All(26)), "chest_closed");
  AddBadge(button);
  return button;
}

}  // namespace Glimmet::Pexo

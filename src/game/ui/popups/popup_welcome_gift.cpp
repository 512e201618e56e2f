/*
 * Builds the gift popup once, with an empty amount label that OnOpenStart fills from the game data
 * at each opening, so a changed amount shows the next time.
 */
#include "game/ui/popups/popup_welcome_gift.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/buttons/button_collect.h"
#include "game/core/config/game_data.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void PopupWelcomeGift::OnOpenStart() {
  // An amount of 3 reads "x3".
  rewardAmountText->SetText(fmt::format("x{}", *GameData::PEXO_welcome_gift_hint_amount));
  AudioManager::Instance->PlaySound(SoundName::ChestOpen);
}

PopupWelcomeGift& AddPopupWelcomeGift(Node& parent) {
  auto& popup = AddScreen<PopupWelcomeGift>(parent, "WelcomeGift", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_welcome_gift", "WelcomeGift");
  sheet.AddMessage("WelcomeGiftContent");
  // The radius of 80 is half the height, which rounds the ends fully.
  Node& pill = AddPanel(sheet.Card(), "Reward", sheet.Next({380, 160}, 24), 80, Palette::kWell).GetNode();
  pill.Add<HorizontalLayout>(LinearOptions{.spacing = 8});
  AddArt(pill, "Bulb", Place::Center(Vec2(124)), "bulb");
  // The place stays empty because the pill's horizontal layout positions its children.
  popup.rewardAmountText = AddThemedLabel(pill, "Amount", {}, UIFont::Black84, Palette::kAccent);
  AddButtonCollect(sheet.Card(), sheet.NextButton());
  return popup;
}

}  // namespace Glimmet::Pexo

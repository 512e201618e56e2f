/*
 * Shows the player's level and the time until the next regular levels, once as two counters and
 * once as a sentence. Each opening reads both values afresh and hands the time to `ShowTimeLeft`.
 * After closing, the popup may point out the play button, a hint that it shares with the main
 * menu.
 */
#include "game/ui/popups/popup_coming_soon.h"

#include "engine/base/strings/text_util.h"
#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/sdk_manager.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/text/reading_direction.h"

namespace Glimmet::Pexo {
namespace {

using Texts = SDKManager::Localization;

void AddCounter(Node& row, const Place& place, Ref<Label>& count, Ref<Label>& unit) {
  Node& tile = AddPanel(row, "Counter", place, 40, Palette::kWell).GetNode();
  count = AddThemedLabel(tile, "Count", Place::TopBand(-10, 110, 16), UIFont::Black84, Palette::kAccent);
  unit = AddThemedLabel(tile, "Unit", Place::BottomBand(14, 60, 16), UIFont::Black36, Palette::kCaption);
}

}  // namespace

void PopupComingSoon::OnOpenStart() {
  levelText->SetText(std::to_string(UserData::RegularLevel()));
  const NextUpdateAvailabilityInfo next = LevelListMechanism::Instance->CheckUpdateListTime();
  ShowTimeLeft(next.remainingDays, next.remainingHours);
}

void PopupComingSoon::ShowTimeLeft(int days, int hours) const {
  const std::string dayWord = Texts::GetText(days < 2 ? "DayLong" : "DaysLong");
  const std::string hourWord = Texts::GetText(hours < 2 ? "HourLong" : "HoursLong");
  // Less than an hour is left. The hour counter then shows "<1" instead of a bare 0, and the
  // singular hour word fits it.
  const bool isImminent = days <= 0 && hours == 0;
  daysLabel->SetText(ToUpper(dayWord));
  hoursLabel->SetText(ToUpper(hourWord));
  daysCount->SetText(std::to_string(days));
  hoursCount->SetText(isImminent ? "<1" : std::to_string(hours));

  // The days lead the sentence only when there are some: 2 and 5 give "2", the plural day word,
  // "5" and the plural hour word, while 0 and 0 give "< 1" and the singular hour word.
  std::string timeLeft = isImminent ? "< 1 " + hourWord : fmt::format("{} {}", hours, hourWord);
  if (days > 0) timeLeft = fmt::format("{} {} {}", days, dayWord, timeLeft);
  infoText->SetText(
      fmt::format("{}\n{} {}", Texts::GetText("ComingSoonContent"), Texts::GetText("ComingIn"), timeLeft));
}

void PopupComingSoon::OnCloseComplete(Callback /*callback*/) {
  // The main menu sets the same flag when it gives this hint itself, so the player sees it from
  // only one of the two.
  if (UserData::IsExplorerPlayTutorialShown()) return;
  UserData::IsExplorerPlayTutorialShown.Set(true);
  MainMenu::HighlightPlayButton("ExplorerStagesTutorial");
}

PopupComingSoon& AddPopupComingSoon(Node& parent) {
  auto& popup = AddScreen<PopupComingSoon>(parent, "ComingSoon", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_coming_soon", "ComingSoon");
  popup.levelText = sheet.AddNumber("Level");
  AddArt(*popup.levelText->GetNode().Parent(), "Done", Place::Center(Vec2(68)), "check_badge");
  popup.infoText = AddThemedLabel(sheet.Card(), "Info", sheet.NextMessage(), UIFont::ExtraBold48, Palette::kCaption);
  Node& row = AddRect(sheet.Card(), "Countdown", sheet.Next({520, 190}, 4));
  row.Add<ReadingDirection>();
  // Each counter takes 48% of the row, which leaves 4% between them, about 21 of its 520 units.
  AddCounter(row, Place::Between({0, 0}, {0.48f, 1}), popup.daysCount, popup.daysLabel);
  AddCounter(row, Place::Between({0.52f, 0}, {1, 1}), popup.hoursCount, popup.hoursLabel);
  sheet.AddAction<ButtonOkay>("Okay", kPrimaryTone, "Okay");
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo

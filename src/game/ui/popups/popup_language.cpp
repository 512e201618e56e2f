/*
 * Lists the available languages in two columns and opens with the current one selected and in
 * view. The entries are made once, at initialisation; each opening scrolls back to the top, clears
 * the old selection and, a frame later, selects and centres the current entry. Title and select
 * button are written in the language passed in, which need not be the game's own.
 */
#include "game/ui/popups/popup_language.h"

#include <algorithm>

#include "engine/ui/ui_tweens.h"
#include "game/services/sdk_manager.h"
#include "game/ui/buttons/button_select.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

using Texts = SDKManager::Localization;

constexpr float kScrollSeconds = 0.5f;
/// An entry this share of the list's height from its middle is near enough.
constexpr float kCentralShare = 0.2f;

constexpr int kVisibleRows = 5;
constexpr float kGap = 24;
/// Room for the check marks, which overhang their entries.
constexpr float kPadding = 16;
const Vec2 kOptionSize{(PopupSheet::kInnerWidth - kGap) / 2, 132};

}  // namespace

void PopupLanguage::EarlyInit() {
  SetPopupIdentity(PopupName::Language, CanvasName::BackgroundClosable);
  for (const Language language : Texts::GetAvailableLanguages()) {
    buttonLanguageOptions.emplace_back(AddButtonLanguageOption(list->Content().GetNode()))->Init(*this, language);
  }
}

Routine PopupLanguage::SelectCurrentLanguage() {
  const Language currentLanguage = Texts::GetLanguage();
  // Starts from the top, so that the distance measured a frame later does not depend on where the
  // last visit ended.
  list->Content().SetAnchoredPosition({0, 0});
  UpdatePopupContent(currentLanguage);
  DeSelectAll();
  // The entries get their places once they show.
  co_await NextFrame();
  for (const auto& option : buttonLanguageOptions) {
    if (option->GetLanguage() == currentLanguage) CenterSelectedItem(option->Select());
  }
}

void PopupLanguage::DeSelectAll() const {
  for (const auto& option : buttonLanguageOptions) option->DeSelect();
}

void PopupLanguage::CenterSelectedItem(const RectTransform& item) const {
  const float fromMiddle = list->GetNode().InverseTransformPoint(item.GetNode().Position()).y;
  // The list is 788 high, so the limit is about 158. Rows are 156 apart, so an entry one row from
  // the middle stays put, and one two rows away scrolls.
  if (std::abs(fromMiddle) <= list->GetRect().Size().y * kCentralShare) return;
  // Entries below the middle have a negative y and raise the offset: -312 at offset 0 asks for
  // 312. The clamp keeps the first and last rows from leaving a gap at the edge.
  const float offset = std::clamp(list->Offset() - fromMiddle, 0.0f, list->MaxOffset());
  // An earlier scroll that is still running would pull the content towards its own target.
  Tween::KillAll(list->Content().GetNode());
  TweenAnchoredPosition(list->Content(), Axis::Y, offset, kScrollSeconds);
}

void PopupLanguage::UpdatePopupContent(Language language) const {
  popupNameText->SetText(Texts::GetText("LanguageWord", language));
  selectButtonName->SetText(Texts::GetText("Select", language));
}

PopupLanguage& AddPopupLanguage(Node& parent) {
  auto& popup = AddScreen<PopupLanguage>(parent, "Language", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  popup.popupNameText = AddThemedLabel(sheet.Card(), "Title", sheet.NextTitleBar(), UIFont::Black74, Palette::kText);

  // Five rows of 132 with four gaps of 24 make 756, and the padding on both sides makes 788.
  const Vec2 listSize = Vec2(PopupSheet::kInnerWidth, kVisibleRows * (kOptionSize.y + kGap) - kGap) + 2 * kPadding;
  popup.list = AddScrollView(sheet.Card(), "List", sheet.Next(listSize, 24));
  popup.list->Content().GetNode().Add<GridLayout>(
      GridOptions{.cellSize = kOptionSize, .spacing = Vec2(kGap), .padding = Insets::All(kPadding), .columns = 2});

  auto& select = AddButton<ButtonSelect>(sheet.Card(), "Select", sheet.NextButton());
  popup.selectButtonName = DressRaisedLabel(select, kGreenTone);
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo

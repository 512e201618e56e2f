/*
 * Ties one language entry to its popup. The builder creates the label and the two marks, and the
 * two-argument `Init` must then supply the popup and language before a click can work. Selecting
 * stores the language in the popup, where the select button reads it.
 */
#include "game/ui/buttons/button_language_option.h"

#include "game/services/sdk_manager.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/popups/popup_language.h"
#include "game/ui/text/arabic_text.h"

namespace Glimmet::Pexo {

void ButtonLanguageOption::Init(PopupLanguage& popup, Language language) {
  languageOption = language;
  popupLanguage = popup;
  const std::string name = SDKManager::Localization::GetLanguageNameInOwnAlphabet(language);
  languageName->SetText(name);
  // Arabic gets an extra text component on the label's node, which is handed the same name.
  if (language == Language::Arabic) languageName->GetNode().Add<ArabicTextMeshPro>().Text = name;
}

void ButtonLanguageOption::OnClick() {
  popupLanguage->DeSelectAll();
  // `Select` comes after the deselection so that its own marks stay, and returns the rectangle to
  // centre.
  popupLanguage->CenterSelectedItem(Select());
}

RectTransform& ButtonLanguageOption::Select() const {
  selectionOutline->SetActive(true);
  checkCircle->SetActive(true);
  // Stored before the content is updated, so the popup already holds the new choice by then.
  popupLanguage->currentSelection = languageOption;
  popupLanguage->UpdatePopupContent(languageOption);
  return RectOf(*this);
}

// Clears the marks only; the popup's current selection stays.
void ButtonLanguageOption::DeSelect() const {
  selectionOutline->SetActive(false);
  checkCircle->SetActive(false);
}

ButtonLanguageOption& AddButtonLanguageOption(Node& parent) {
  auto& option = AddButton<ButtonLanguageOption>(parent, "LanguageOption", {});
  Node& node = option.GetNode();
  AddPanel(node, "Tile", Place::Stretch(), 32, Palette::kWell);
  option.selectionOutline = AddThemedImage(node, "Outline", Place::Stretch(), "outline_32", Palette::kAccent).GetNode();
  option.checkCircle = AddArt(node, "Check", Place::TopRight({10, 10}, Vec2(60)), "check_badge").GetNode();
  option.languageName =
      AddThemedLabel(node, "Name", Place::Stretch(Insets::Symmetric(28, 8)), UIFont::ExtraBold54, Palette::kText);
  return option;
}

}  // namespace Glimmet::Pexo

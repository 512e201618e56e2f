#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/base/ui_popup.h"
#include "game/ui/buttons/button_language_option.h"

namespace Glimmet::Pexo {

/// Lists the languages that have a table, and previews its own two texts in the one that is selected.
class PopupLanguage : public UIPopup {
 public:
  using Language = Vorn::Ostrel::GameData::Language;

  void DeSelectAll() const;
  /// Scrolls an entry that is far from the middle towards it.
  void CenterSelectedItem(const RectTransform& item) const;
  void UpdatePopupContent(Language language) const;

  Ref<ScrollView> list;
  Ref<Label> popupNameText;
  Ref<Label> selectButtonName;
  Language currentSelection = Language::English;

 private:
  void EarlyInit() override;
  void OnOpenStart() override { StartRoutine(SelectCurrentLanguage()); }
  Routine SelectCurrentLanguage();

  std::vector<Ref<ButtonLanguageOption>> buttonLanguageOptions;
};

PopupLanguage& AddPopupLanguage(Node& parent);

}  // namespace Glimmet::Pexo

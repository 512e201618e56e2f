#pragma once

#include "engine/ui/label.h"
#include "framework/core/localization/language.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

class PopupLanguage;

/// One entry of the language popup, which it previews in its language when it is selected.
class ButtonLanguageOption : public NamedButton<ButtonName::LanguageOption> {
 public:
  using Language = Vorn::Ostrel::GameData::Language;

  void Init(PopupLanguage& popup, Language language);
  void OnClick() override;
  RectTransform& Select() const;
  void DeSelect() const;
  Language GetLanguage() const { return languageOption; }

  Ref<Label> languageName;
  Ref<Node> selectionOutline;
  Ref<Node> checkCircle;

 private:
  Language languageOption = Language::English;
  Ref<PopupLanguage> popupLanguage;
};

/// For a layout to place.
ButtonLanguageOption& AddButtonLanguageOption(Node& parent);

}  // namespace Glimmet::Pexo

/*
 * Registers the buttons and elements below a screen's node, then passes refreshes and shine
 * effects on to them. `InitParts` has to run first: until then the lists and the button map are
 * empty, so `Button` throws and `ResetParts` does nothing. `Element` reads the builder's map
 * instead.
 */
#include "game/ui/base/ui_screen.h"

#include <stdexcept>

#include "game/ui/controls/effect_shine.h"

namespace Glimmet::Pexo {

UIButton& UIScreen::Button(ButtonName name) const {
  if (!buttons.contains(name)) throw std::logic_error(fmt::format("{} has no button {}", GetNode().Name(), name));
  return *buttons.at(name);
}

UIButton* UIScreen::FindButton(ButtonName name) const {
  const auto found = buttons.find(name);
  return found == buttons.end() ? nullptr : found->second.Get();
}

Node& UIScreen::Element(UIElementName name) const {
  if (!uiElements.contains(name)) throw std::logic_error(fmt::format("{} has no element {}", GetNode().Name(), name));
  return *uiElements.at(name);
}

void UIScreen::InitParts() {
  EarlyInit();
  content->SetActive(false);

  // Hiding the content has just made the parts below it inactive, so the search must include
  // those.
  allButtons = GetNode().GetAllInChildren<UIButton>(Inactive::Include);
  for (const auto& button : allButtons) {
    button->Init();
    const ButtonName name = button->GetButtonName();
    // The language list holds many of these.
    if (name == ButtonName::LanguageOption) continue;
    // `emplace` keeps the first entry and reports a repeated name as false. Initialising a screen
    // twice would therefore throw here too.
    if (!buttons.emplace(name, button).second) {
      throw std::logic_error(fmt::format("{} has two buttons named {}", GetNode().Name(), name));
    }
  }

  allElements = GetNode().GetAllInChildren<UIElement>(Inactive::Include);
  for (const auto& element : allElements) element->Init();
}

void UIScreen::ResetParts() const {
  for (const auto& button : allButtons) button->Reset();
  for (const auto& element : allElements) element->Reset();
}

void UIScreen::StartShines() const {
  for (const auto& button : allButtons) {
    if (button->effectShine) button->effectShine->StartEffect();
  }
}

void UIScreen::StopShines() const {
  for (const auto& button : allButtons) {
    if (button->effectShine) button->effectShine->StopEffect();
  }
}

}  // namespace Glimmet::Pexo

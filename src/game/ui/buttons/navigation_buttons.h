#pragma once

/// The buttons that lead to another screen, or out of the game.

#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// The row of the settings that leaves a level.
class ButtonHome : public NamedButton<ButtonName::Home> {
 public:
  void OnClick() override;
};

/// The round home button of the level-end screen.
class ButtonHomeCircle : public NamedButton<ButtonName::ButtonHomeCircle> {
 public:
  void OnClick() override;
};

/// The way home from the fail popup.
class ButtonHomeOnlyText : public NamedButton<ButtonName::HomeOnlyText> {
 public:
  void OnClick() override;
};

/// The gear of the top area.
class ButtonSettingsOpen : public NamedButton<ButtonName::OpenSettings> {
 public:
  void OnClick() override;
};

/// Opens the list of languages.
class ButtonLanguage : public NamedButton<ButtonName::Language> {
 public:
  void OnClick() override;
};

/// Writes to support.
class ButtonHelpAndSupport : public NamedButton<ButtonName::HelpAndSupport> {
 public:
  void OnClick() override;
};

/// Reopens the consent choice that the player made, or, where there was none, the privacy policy in the browser.
class ButtonPrivacyPolicy : public NamedButton<ButtonName::PrivacyPolicy> {
 public:
  void OnClick() override;
};

/// In the top left corner, with its transition.
ButtonHomeCircle& AddButtonHomeCircle(Node& parent);
/// In the top right corner, with its transition.
ButtonSettingsOpen& AddButtonSettingsOpen(Node& parent);

}  // namespace Glimmet::Pexo

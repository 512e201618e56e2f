#pragma once

/// The switches of the settings popup. Each takes effect at once, and is stored.

#include "game/core/data/user_data.h"
#include "game/ui/buttons/named_button.h"
#include "game/ui/controls/settings_toggle.h"

namespace Glimmet::Pexo {

/// A tile that flips one of the player's flags.
template <ButtonName Name, const Stored<Forms::Flag>& Flag>
class SwitchButton : public NamedButton<Name> {
 public:
  void OnClick() override {
    Flag.Set(!Flag());
    OnSwitched();
    Reset();
  }
  void Reset() override {
    this->switchState = Flag() ? SwitchState::On : SwitchState::Off;
    this->SetSwitchStateView(this->switchState);
  }

 private:
  virtual void OnSwitched() = 0;
};

class ButtonSettingsSound : public SwitchButton<ButtonName::SettingsSound, UserData::Sound> {
  void OnSwitched() override;
};

class ButtonSettingsMusic : public SwitchButton<ButtonName::SettingsMusic, UserData::Music> {
  void OnSwitched() override;
};

class ButtonSettingsHaptic : public SwitchButton<ButtonName::SettingsHaptic, UserData::Haptic> {
  void OnSwitched() override;
};

/// A row that works its `settingsToggle`.
template <ButtonName Name>
class ToggleButton : public NamedButton<Name> {
 public:
  void OnClick() override { this->settingsToggle->Toggle(); }
  void Reset() override { this->settingsToggle->Reset(); }
};

using ButtonSettingsDarkMode = ToggleButton<ButtonName::SettingsDarkMode>;
using ButtonSettingsColorBlind = ToggleButton<ButtonName::SettingsColorBlind>;

}  // namespace Glimmet::Pexo

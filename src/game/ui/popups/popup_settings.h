#pragma once

#include "engine/ui/label.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

enum class SettingsState { MainMenuAndroid, MainMenuIOS, Gameplay };

/// The player's switches, with the buttons that suit where it was opened.
class PopupSettings : public UIPopup {
 public:
  Ref<RectTransform> panelOutline;
  Ref<Label> versionNumberRight;
  Ref<Label> versionNumberMiddle;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::Settings, CanvasName::BackgroundClosable); }
  void OnOpenStart() override;
  SettingsState DecideSettingsState();

  /// Lets the editor show the layouts of both platforms in turn.
  bool showsIOSInEditor = false;
};

PopupSettings& AddPopupSettings(Node& parent);

}  // namespace Glimmet::Pexo

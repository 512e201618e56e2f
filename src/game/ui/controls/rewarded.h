#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Pexo {

class UIButton;

/// Beside a button, turns its click into a rewarded ad, or into a waiting popup when there is none to show.
class Rewarded : public Component {
 public:
  void Init(Ref<UIButton> button) { uiButton = std::move(button); }
  /// `callback` gets true when the ad was watched to its reward.
  void ShowRewarded(ButtonName buttonName, std::function<void(bool)> callback);

 private:
  PopupName ChooseWaitingPopup();

  Ref<UIButton> uiButton;
  /// Lets the editor show both waiting popups in turn.
  int counter = 0;
};

}  // namespace Glimmet::Pexo

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/privacy/i_pre_att_popup.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// A pre-prompt in a system alert: a title with a link to the privacy policy, and one button that goes on.
class PreATTNativePopup : public Component, public IPreATTPopup {
 public:
  /// The text between the first two "#" marks; empty when there are fewer.
  static std::string LinkLabelOf(const std::string& title);

  Callback PopupCallback() const override { return popupCallback; }
  void SetPopupCallback(Callback action) override { popupCallback = std::move(action); }

 protected:
  void Start() override;

 private:
  Routine ShowAlert();
  void OnContinueClicked();

  Callback popupCallback;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy

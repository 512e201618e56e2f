#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/ui/ostrel_button.h"
#include "framework/privacy/i_pre_att_popup.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// A pre-prompt screen with one button that goes on to the system's question.
class DefaultATTPopup : public Component, public IPreATTPopup {
 public:
  Callback PopupCallback() const override { return popupCallback; }
  void SetPopupCallback(Callback action) override { popupCallback = std::move(action); }

  Ref<Core::OstrelButton> _continueButton;
  Ref<AudioSource> _clickSound;

 protected:
  void Start() override;

 private:
  void OnContinueClicked();

  Callback popupCallback;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy

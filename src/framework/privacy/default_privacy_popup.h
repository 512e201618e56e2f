#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/ui/ostrel_button.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// The framework's own privacy notice: a continue button that closes it, and a link to the privacy policy.
class DefaultPrivacyPopup : public Component {
 public:
  Ref<Core::OstrelButton> _continueButton;
  Ref<Core::OstrelButton> _privacyPolicyButton;
  Ref<AudioSource> _clickSound;

 protected:
  void Start() override;

 private:
  void OnContinueClicked();
  void OnPrivacyPolicyClicked();
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy

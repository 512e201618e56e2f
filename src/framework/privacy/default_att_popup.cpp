/*
 * Plays the optional click sound and then runs the stored callback, which is read at click time
 * and so may be set after Start.
 */
#include "framework/privacy/default_att_popup.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

void DefaultATTPopup::Start() {
  if (_continueButton) _continueButton->onClick.Add(Bind<&DefaultATTPopup::OnContinueClicked>(this));
}

void DefaultATTPopup::OnContinueClicked() {
  if (_clickSound) _clickSound->Play();
  CallIfSet(popupCallback);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

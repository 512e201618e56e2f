/*
 * Wires the notice's buttons where the template sets them: continue closes the notice through
 * PrivacyNoticeManager, while the policy button asks PrivacyManager for the policy page and does
 * not itself close the notice.
 */
#include "framework/privacy/default_privacy_popup.h"

#include "framework/privacy/privacy_manager.h"
#include "framework/privacy/privacy_notice_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

void DefaultPrivacyPopup::Start() {
  if (_continueButton) _continueButton->onClick.Add(Bind<&DefaultPrivacyPopup::OnContinueClicked>(this));
  if (_privacyPolicyButton) _privacyPolicyButton->onClick.Add(Bind<&DefaultPrivacyPopup::OnPrivacyPolicyClicked>(this));
}

void DefaultPrivacyPopup::OnContinueClicked() {
  if (_clickSound) _clickSound->Play();
  PrivacyNoticeManager::ClosePopup();
}

void DefaultPrivacyPopup::OnPrivacyPolicyClicked() {
  if (_clickSound) _clickSound->Play();
  PrivacyManager::OpenPrivacyPolicyURL();
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

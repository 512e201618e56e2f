/*
 * Connects whichever consent buttons are set to GdprManager's static answers, which store the
 * choice and close the popup.
 */
#include "framework/privacy/base_privacy_caller.h"

#include "framework/privacy/gdpr_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

void BasePrivacyCaller::OnCreate() {
  if (_consentButton) _consentButton->onClick.Add(Bind<&GdprManager::ApplyConsent>());
  if (_revokeButton) _revokeButton->onClick.Add(Bind<&GdprManager::RevokeConsent>());
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

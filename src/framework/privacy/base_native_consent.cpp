/*
 * Answers an opt-in request with Authorized during the call, without asking the player; an empty
 * callback is simply skipped.
 */
#include "framework/privacy/base_native_consent.h"

#include "framework/core/events/listener_control_extensions.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

void BaseNativeConsent::NativeConsentOptIn(Listener<AuthorizationStatus> callback) {
  if (callback) Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, AuthorizationStatus::Authorized);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

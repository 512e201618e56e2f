#pragma once

#include "framework/privacy/base_native_consent.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// Android asks no tracking question, so tracking is authorised. The advertising id comes from Google Play services;
/// with limited ad tracking on, nothing is reported and the stored id stays as it was.
class NativeConsentAndroid final : public BaseNativeConsent {
 public:
  AuthorizationStatus GetAuthorizationStatus() const override { return AuthorizationStatus::Authorized; }
  /// Answers during the call, also with a failure.
  void GetAdIdAsync(AdIdCallback callback) override;
  void OpenSettings() override;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

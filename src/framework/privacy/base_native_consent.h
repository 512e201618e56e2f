#pragma once

#include <functional>
#include <string>

#include "engine/base/listener.h"
#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// The platform's side of tracking authorisation, behind `NativeConsentManager`. A platform whose system asks the
/// player answers true from `PromptRequired` and asks in `NativeConsentOptIn`.
class BaseNativeConsent {
 public:
  /// The advertising id, whether tracking is enabled, and an error text.
  using AdIdCallback = std::function<void(const std::string&, bool, const std::string&)>;

  virtual ~BaseNativeConsent() = default;

  virtual AuthorizationStatus GetAuthorizationStatus() const = 0;
  virtual bool FlowCompleted() const { return true; }
  virtual void GetAdIdAsync(AdIdCallback callback) = 0;
  virtual void UpdateConversionValue(int /*value*/) {}
  virtual bool PromptRequired() const { return false; }
  /// Without a prompt the answer is Authorized, at once.
  virtual void NativeConsentOptIn(Listener<AuthorizationStatus> callback);
  virtual void OpenSettings() {}
};

class NativeConsentPlaceholder final : public BaseNativeConsent {
 public:
  AuthorizationStatus GetAuthorizationStatus() const override { return AuthorizationStatus::Authorized; }
  void GetAdIdAsync(AdIdCallback callback) override { callback("default", true, ""); }
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

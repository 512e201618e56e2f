#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

GLIMMET_ENUM(AuthorizationStatus, NotDetermined, Restricted, Denied, Authorized, DeniedFromSettings);

/// The service behind `NativeConsentManager`.
class BaseNativeConsent {
 public:
  virtual ~BaseNativeConsent() = default;
  virtual AuthorizationStatus GetAuthorizationStatus() const = 0;
  virtual void UpdateConversionValue(int /*value*/) {}
  virtual bool PromptRequired() const { return false; }
};

class NativeConsentPlaceholder final : public BaseNativeConsent {
 public:
  AuthorizationStatus GetAuthorizationStatus() const override { return AuthorizationStatus::Authorized; }
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal
